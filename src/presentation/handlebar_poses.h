#pragma once
// The handlebars turn only in frames that are drawn: they are purely visual. A dump of an
// undrawn run sets each one to its wanted turn first, as a drawn run settles on it within a
// few frames, so the dump (and the arms' catch-up on the grips) sees the bars where they point.

#include "host/core/undrawn_catch_up.h"

namespace host {
class Scene;
}  // namespace host

namespace presentation {

class HandlebarTurn;

class HandlebarPoses final : public host::UndrawnCatchUp<HandlebarTurn> {
 public:
  explicit HandlebarPoses(host::Scene& /*scene*/) {}

 private:
  void CatchUp(HandlebarTurn& bars) override;
};

}  // namespace presentation

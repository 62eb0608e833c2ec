#pragma once
// The handlebars turn only in frames that are drawn: they are purely visual. A dump of an
// undrawn run sets each one to its wanted turn first, as a drawn run settles on it within a
// few frames, so the dump (and the arms' catch-up on the grips) sees the bars where they point.

#include <vector>

#include "host/core/scene_system.h"

namespace host {
class Scene;
}  // namespace host

namespace presentation {

class HandlebarTurn;

class HandlebarPoses final : public host::SceneSystem {
 public:
  explicit HandlebarPoses(host::Scene& /*scene*/) {}

  void Add(HandlebarTurn& bars);
  void Remove(HandlebarTurn& bars);
  void CatchUpPresentation() override;

 private:
  std::vector<HandlebarTurn*> bars_;  // enabled handlebars, in the order they were enabled
};

}  // namespace presentation

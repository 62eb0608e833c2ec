#pragma once
// Spins its object about its own vertical axis at a constant rate of game time, so props slow in
// slow motion and practically stop during the pause.

#include "host/core/component.h"

namespace presentation {

class RotateScript final : public host::Component {
  DL_COMPONENT(RotateScript)
 public:
  float speed = 10.0f;  ///< spin rate, degrees per second; positive turns clockwise seen from above

  void Update() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("speed", self.speed);
  }
};

}  // namespace presentation

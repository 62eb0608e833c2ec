#pragma once
// Pans its object by where the pointer is: the offset from the screen centre, as a fraction of
// half the screen, sets an absolute pitch and yaw of up to ±amount degrees. Pointer above the
// centre tilts the view down, right of it turns it right.

#include "host/core/component.h"

namespace presentation {

class MousePan final : public host::Component {
  DL_COMPONENT(MousePan)
 public:
  float amount = 5.0f;  ///< turn at a screen edge, degrees
  float x = 0.0f;       ///< vertical pointer offset from the centre, 0..1 of half the screen height
  float xPan = 0.0f;    ///< resulting pitch, degrees
  float y = 0.0f;       ///< horizontal pointer offset from the centre, 0..1 of half the screen width
  float yPan = 0.0f;    ///< resulting yaw, degrees

  void Update() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("amount", self.amount);
    visit("x", self.x);
    visit("xPan", self.xPan);
    visit("y", self.y);
    visit("yPan", self.yPan);
  }

 private:
  // Fraction of `half` that `offset` reaches (clamped to 0..1, 0 for a zero half) and the signed
  // turn it gives.
  struct Pan {
    float fraction;
    float degrees;
  };
  Pan PanFor(float offset, float half) const;
};

}  // namespace presentation

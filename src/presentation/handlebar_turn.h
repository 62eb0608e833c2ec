#pragma once
// What the player's and the opponents' handlebars share: the turn at full input, the rate it is
// approached at, and one frame of turning. Each handlebar component only says where its input
// comes from. Purely visual: nothing feeds back into the drive model.

#include "host/core/component.h"
#include "host/core/transform.h"
#include "host/math/math.h"

namespace presentation {

// One frame of handlebar turning: the wanted turn is input × maxDegrees about the parent's up
// axis, and the local orientation closes the fraction clamp01(rate × frame time) of the way
// towards it. Returns the wanted orientation.
host::Quat SteerHandlebar(host::Transform& handlebar, float input, float maxDegrees, float rate);

class HandlebarTurn : public host::Component {
 public:
  float angle = 25.0f;                   ///< turn at full input, degrees (input -1 gives -angle)
  float speed = 10.0f;                   ///< approach rate towards the wanted turn, per second
  host::Quat steerAngle = host::math::kIdentity;  ///< wanted local orientation this frame, for inspection

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("angle", self.angle);
    visit("speed", self.speed);
    visit("steerAngle", self.steerAngle);
  }

 protected:
  // Turns the handlebar this component sits on one frame towards `input` (-1..1).
  void Turn(float input) { steerAngle = SteerHandlebar(transform(), input, angle, speed); }
};

}  // namespace presentation

#pragma once
// Turns a player vehicle's handlebar with the host's own "Horizontal" axis (keyboard or game
// controller), not with the virtual driving axis. Purely visual: nothing feeds back into the drive
// model. Sits on the handlebar object, whose rest pose relative to its parent is the identity.

#include "host/core/component.h"
#include "host/core/transform.h"
#include "host/math/math.h"

namespace presentation {

// One frame of handlebar turning, shared by the player's and the opponents' handlebars: the
// wanted turn is input × maxDegrees about the parent's up axis, and the local orientation closes
// the fraction clamp01(rate × frame time) of the way towards it. Returns the wanted orientation.
host::Quat SteerHandlebar(host::Transform& handlebar, float input, float maxDegrees, float rate);

class HandlebarsSteering final : public host::Component {
  DL_COMPONENT(HandlebarsSteering)
 public:
  float angle = 25.0f;                   ///< turn at full input, degrees (input -1 gives -angle)
  float speed = 10.0f;                   ///< approach rate towards the wanted turn, per second
  host::Quat steerAngle = host::math::kIdentity;  ///< wanted local orientation this frame, for inspection

  void Update() override;
  void Describe(host::FieldSink& out) const override;
};

}  // namespace presentation

#pragma once
// Turns an opponent's handlebar with the steering the AI drivers publish in CarAIControl::steer.
// That value is one process-wide static, so every opponent shows the driver that steered last;
// it starts at 0 and keeps its value across scene loads.

#include "host/core/component.h"
#include "host/math/math.h"

namespace presentation {

class HandlebarsSteeringAI final : public host::Component {
  DL_COMPONENT(HandlebarsSteeringAI)
 public:
  float angle = 25.0f;                   ///< turn at full input, degrees (input -1 gives -angle)
  float speed = 10.0f;                   ///< approach rate towards the wanted turn, per second
  host::Quat steerAngle = host::math::kIdentity;  ///< wanted local orientation this frame, for inspection

  void Update() override;
  void Describe(host::FieldSink& out) const override;
};

}  // namespace presentation

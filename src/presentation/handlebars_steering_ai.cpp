#include "presentation/handlebars_steering_ai.h"

#include "presentation/handlebars_steering.h"
#include "vehicle/car_ai_control.h"

namespace presentation {

void HandlebarsSteeringAI::Update() {
  steerAngle = SteerHandlebar(transform(), vehicle::CarAIControl::steer, angle, speed);
}

void HandlebarsSteeringAI::Describe(host::FieldSink& out) const {
  out.Field("angle", angle);
  out.Field("speed", speed);
  out.Field("steerAngle", steerAngle);
}

}  // namespace presentation

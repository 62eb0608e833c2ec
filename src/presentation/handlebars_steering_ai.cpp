/*
 * Polls the shared steering value and passes it to Turn.
 */
#include "presentation/handlebars_steering_ai.h"

#include "vehicle/car_ai_control.h"

namespace presentation {

void HandlebarsSteeringAI::Update() { Turn(vehicle::CarAIControl::steer); }

}  // namespace presentation

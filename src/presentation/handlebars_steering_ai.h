#pragma once
// Turns an opponent's handlebar with the steering the AI drivers publish in CarAIControl::steer.
// That value is one process-wide static, so every opponent shows the driver that steered last;
// it starts at 0 and keeps its value across scene loads.

#include "presentation/handlebar_turn.h"

namespace presentation {

class HandlebarsSteeringAI final : public HandlebarTurn {
  DL_COMPONENT(HandlebarsSteeringAI)
 public:
  void Update() override;
};

}  // namespace presentation

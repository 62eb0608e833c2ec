#pragma once
// Turns a player vehicle's handlebar with the host's own "Horizontal" axis (keyboard or game
// controller), not with the virtual driving axis. Purely visual: nothing feeds back into the drive
// model. Sits on the handlebar object, whose rest pose relative to its parent is the identity.

#include "presentation/handlebar_turn.h"

namespace presentation {

class HandlebarsSteering final : public HandlebarTurn {
  DL_COMPONENT(HandlebarsSteering)
 public:
  void Update() override;
};

}  // namespace presentation

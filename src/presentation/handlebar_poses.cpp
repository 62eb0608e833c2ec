#include "presentation/handlebar_poses.h"

#include "presentation/handlebar_turn.h"

namespace presentation {

void HandlebarPoses::CatchUp(HandlebarTurn& bars) { bars.Settle(); }

}  // namespace presentation

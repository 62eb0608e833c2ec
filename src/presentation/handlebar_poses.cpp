#include "presentation/handlebar_poses.h"

#include <algorithm>

#include "host/core/frame_output.h"
#include "presentation/handlebar_turn.h"

namespace presentation {

void HandlebarPoses::Add(HandlebarTurn& bars) {
  if (std::find(bars_.begin(), bars_.end(), &bars) == bars_.end()) bars_.push_back(&bars);
}

void HandlebarPoses::Remove(HandlebarTurn& bars) { std::erase(bars_, &bars); }

void HandlebarPoses::CatchUpPresentation() {
  if (host::FrameOutput::drawn()) return;
  for (HandlebarTurn* bars : bars_) bars->Settle();
}

}  // namespace presentation

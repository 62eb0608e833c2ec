#include "host/platform/swap_interval.h"

#include "host/core/log.h"

namespace host {

void SwapIntervalFollower::Follow(int wanted) {
  if (wanted == applied_) return;
  applied_ = wanted;
  if (apply_(wanted) || declineNamed_) return;
  declineNamed_ = true;
  LogWarning("v-sync setting declined by the driver");
}

}  // namespace host

#include "host/core/pool_choice.h"

#include <algorithm>

namespace host {

void PoolChoice::Took(double seconds) {
  if (!probing_) {
    if (left_ > 0) --left_;
    if (left_ == 0) {
      probing_ = true;
      probed_ = 0;
      alone_ = shared_ = 0.0;
    }
    return;
  }
  const bool shared = probed_ % 2 == 1;
  (shared ? shared_ : alone_) += seconds;
  ++probed_;
  const uint32_t aloneCalls = (probed_ + 1) / 2;
  if (shared && seconds > kHopeless * alone_ / aloneCalls) {
    Decide(false);
    return;
  }
  if (probed_ >= kProbeCalls) Decide(shared_ < alone_);
}

void PoolChoice::Decide(bool workersWon) {
  // A pool that lost is tried again later and later; one that won is checked at the usual pace.
  exploit_ = workersWon ? kFirstExploit : std::min(exploit_ * 2, kLongestExploit);
  useWorkers_ = workersWon;
  probing_ = false;
  left_ = exploit_;
}

}  // namespace host

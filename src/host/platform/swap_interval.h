#pragma once
// Keeps the context's swap interval on what the quality settings ask: the driver is asked again
// whenever the wish changes, and a driver that declines is named once a run. The level's quality
// preset turns v-sync off and on again as it starts, so naming every refusal repeated one line
// five times in a race.

#include <functional>
#include <utility>

namespace host {

class SwapIntervalFollower {
 public:
  // `apply` sets the interval on the context: false when the driver declines it.
  explicit SwapIntervalFollower(std::function<bool(int)> apply) : apply_(std::move(apply)) {}

  void Follow(int wanted);

 private:
  std::function<bool(int)> apply_;
  int applied_ = -1;
  bool declineNamed_ = false;
};

}  // namespace host

#pragma once
// Decides by measurement whether one kind of call (a physics step's wheel actions, a frame's
// arm solves) is quicker shared out on the worker pool or run on the calling thread alone. Which
// way a call runs never changes its result (the jobs are independent), so the choice may follow
// the machine: a busy machine can make the pool slower than one thread, a quiet one faster.
//
// It times a short run of calls, alternating the two ways, then keeps to the quicker way for a
// while and probes again. While the pool keeps losing it is probed less and less often (its
// losing calls are the expensive ones), and a probe ends at once when a pool call takes several
// times what the calling thread alone needs.

#include <cstdint>

namespace host {

class PoolChoice {
 public:
  // Whether the call about to run goes to the workers.
  bool UseWorkers() const { return probing_ ? (probed_ % 2 == 1) : useWorkers_; }
  // How long that call took, in seconds.
  void Took(double seconds);

  bool probing() const { return probing_; }
  uint32_t callsBetweenProbes() const { return exploit_; }

  static constexpr uint32_t kProbeCalls = 16;         // alternating, half each way
  static constexpr uint32_t kFirstExploit = 256;
  static constexpr uint32_t kLongestExploit = 1u << 16;
  static constexpr double kHopeless = 4.0;             // a pool call this many times slower ends the probe

 private:
  void Decide(bool workersWon);

  bool probing_ = true;
  bool useWorkers_ = false;
  uint32_t probed_ = 0;
  uint32_t left_ = 0;  // calls until the next probe
  uint32_t exploit_ = kFirstExploit;
  double alone_ = 0.0;   // time of the probe's calls on the calling thread
  double shared_ = 0.0;  // and on the pool
};

}  // namespace host

#pragma once
// Whether handing a call's jobs to the worker threads pays, decided from how long calls took:
// for each number of jobs it keeps a running mean of the wall time of both ways (on the calling
// thread alone, or shared with the workers) and hands off only when the workers are clearly
// quicker, by kMargin: jobs run on a worker leave what they wrote in that worker's cache, and the
// calling thread pays for fetching it back after the call, outside the time measured here.
// Now and then a call goes the other way (a probe) and its time replaces that way's mean, so a
// machine that has become busy (workers put aside by the scheduler) or quiet again is noticed.
// A probe is a call the slower way, and waking workers that have gone to sleep costs more than
// the call: so a probe that confirms the way taken doubles the wait until the next one
// (kShortestWait calls at first, at most kLongestWait), and one that changes the way brings it
// back to the shortest. Which way a call goes never changes its results: the pool's jobs are
// independent.

#include <array>
#include <cstddef>
#include <cstdint>

namespace host {

class HandOffChooser {
 public:
  static constexpr double kMargin = 0.5;          // shared must take under this share of alone
  static constexpr uint32_t kShortestWait = 32;   // calls between probes after a change of way
  static constexpr uint32_t kLongestWait = 1024;  // ... after probes that kept confirming it
  static constexpr double kWeight = 0.125;        // of the newest call in the running means

  // The way of the next call with `count` jobs: true hands them to the workers.
  bool HandOff(size_t count);
  // How long that call took, in seconds.
  void Record(size_t count, bool handedOff, double seconds);

 private:
  struct Means {
    double alone = -1.0;   // negative until measured
    double shared = -1.0;
    uint32_t sinceProbe = 0;
    uint32_t wait = kShortestWait;
    bool HandOffPays() const { return shared < alone * kMargin; }
  };
  static constexpr size_t kCounts = 64;  // calls of more jobs share the last entry
  Means& For(size_t count) { return byCount_[count < kCounts ? count : kCounts - 1]; }

  std::array<Means, kCounts> byCount_{};
};

}  // namespace host

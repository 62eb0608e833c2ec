#pragma once
// Whether handing a call's jobs to the worker threads pays, decided from how long calls took:
// for each number of jobs it keeps a running mean of the wall time of both ways (on the calling
// thread alone, or shared with the workers) and takes the quicker one. Every kProbeEvery-th call
// goes the other way and its time replaces that way's mean, so a machine that has become busy
// (workers put aside by the scheduler) or quiet again is noticed within a few dozen calls. Which way a call goes never changes its
// results: the pool's jobs are independent.

#include <array>
#include <cstddef>
#include <cstdint>

namespace host {

class HandOffChooser {
 public:
  static constexpr uint32_t kProbeEvery = 32;
  static constexpr double kWeight = 0.125;  // of the newest call in the running means

  // The way of the next call with `count` jobs: true hands them to the workers.
  bool HandOff(size_t count);
  // How long that call took, in seconds.
  void Record(size_t count, bool handedOff, double seconds);

 private:
  struct Means {
    double alone = -1.0;   // negative until measured
    double shared = -1.0;
    uint32_t calls = 0;
  };
  static constexpr size_t kCounts = 64;  // calls of more jobs share the last entry
  Means& For(size_t count) { return byCount_[count < kCounts ? count : kCounts - 1]; }

  std::array<Means, kCounts> byCount_{};
};

}  // namespace host

#pragma once
// The --max-frame-seconds watchdog: a run ends with exit code 1 and the line "frame N took X s"
// when a frame after the first takes longer than the limit on the wall clock. A frame that has
// ended too late is caught by the frame loop; a frame that does not end at all (a driver that
// stalls for minutes) is caught by a thread that looks at the running frame's age, and the
// process ends from there since the frame loop cannot be reached.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace host {

class FrameWatchdog {
 public:
  using Clock = std::function<double()>;                   // monotonic seconds
  using OnStall = std::function<void(const std::string&)>;  // a frame still running over the limit

  // The steady clock, and a stall that logs the line and ends the process with exit code 1.
  static double SteadySeconds();
  static void LogAndExit(const std::string& line);

  FrameWatchdog(double limitSeconds, Clock clock = SteadySeconds, OnStall onStall = LogAndExit);
  ~FrameWatchdog();
  FrameWatchdog(const FrameWatchdog&) = delete;
  FrameWatchdog& operator=(const FrameWatchdog&) = delete;

  double limitSeconds() const { return limit_; }
  // Frame `index` (0 for the first) starts now.
  void FrameBegins(long index);
  // Frame `index` took `seconds`: the line to end the run with when that is over the limit.
  std::optional<std::string> FrameEnded(long index, double seconds);

 private:
  void Watch();

  const double limit_;
  const Clock clock_;
  const OnStall onStall_;
  std::atomic<long> frame_{-1};      // -1: between frames
  std::atomic<double> frameStart_{0.0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace host

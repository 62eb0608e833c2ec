#pragma once
// A debug aid for finding which part of a frame is slow: with DUSTLINE_PASS_TIMING=MS set, every
// pass of the GL renderer is finished (glFinish) before the next starts and timed on the wall
// clock, and each frame longer than MS milliseconds is logged with its passes. Finishing every
// pass makes frames slower and the driver's work visible where it happens; without the variable
// nothing is finished or timed. DUSTLINE_PASS_TIMING_DRAWS=1 also times every draw call of the
// opaque, terrain and transparent passes on its own.

#include <chrono>
#include <string>
#include <vector>

namespace host {

class GlPassTimer {
 public:
  GlPassTimer();  // reads DUSTLINE_PASS_TIMING once

  bool enabled() const { return thresholdSeconds_ >= 0.0; }
  bool perDraw() const { return perDraw_; }
  void BeginFrame(long frameIndex);
  // Finishes the GL work issued since the last mark and books its time under `pass`.
  void Mark(const char* pass, const std::string& detail = {});
  // Logs the frame's passes when the frame took longer than the threshold.
  void EndFrame();

 private:
  using Clock = std::chrono::steady_clock;
  struct Entry {
    std::string pass;
    double seconds;
  };
  double thresholdSeconds_ = -1.0;
  bool perDraw_ = false;
  long frame_ = 0;
  Clock::time_point frameStart_{}, last_{};
  std::vector<Entry> entries_;
};

}  // namespace host

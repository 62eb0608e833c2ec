#pragma once
// How long the frames of a run took on the wall clock. The application adds every frame; the
// summary leaves out the first frame (it builds the scene and compiles shaders), so one slow
// frame in the middle of a race stands out instead of hiding behind the start.
//
// The count, the first and the worst frame and the slow frames are counted as frames come. The
// median and the percentile need the frames themselves: every one is kept when the run asks for
// the summary (--frame-stats); otherwise only the last kRecentFrames are, which is all the frame
// rate overlay reads, so a run without end (free ride, headless) does not grow with its frames.

#include <cstddef>
#include <string>
#include <vector>

namespace host {

struct FrameSummary {
  size_t frames = 0;         ///< frames after the first
  double firstSeconds = 0;   ///< the first frame
  double medianSeconds = 0;  ///< of the frames kept after the first
  double p99Seconds = 0;     ///< 99th percentile (nearest rank), of the same frames
  double worstSeconds = 0;
  size_t worstFrame = 0;     ///< its index, the first frame being 0
  size_t over50ms = 0;       ///< frames after the first that took longer than 50 ms
};

class FrameStats {
 public:
  static constexpr double kSlowFrameSeconds = 0.050;
  static constexpr size_t kRecentFrames = 1024;

  // Whether every frame is kept (the default) or the last kRecentFrames only; set before the
  // first frame.
  void KeepEveryFrame(bool keep) { keepEvery_ = keep; }

  void Add(double seconds);
  size_t count() const { return count_; }
  // The mean of the last `frames` frames (fewer at the start; 0 before any).
  double RecentMeanSeconds(size_t frames) const;
  // The longest of the last `frames` frames.
  double RecentWorstSeconds(size_t frames) const;

  FrameSummary Summary() const;
  // One line for people: "frames: 1234 after the first, median 16.7 ms, ...".
  static std::string Describe(const FrameSummary& summary);

 private:
  float Recent(size_t back) const;  ///< the frame `back` frames before the last (0: the last)

  // Every frame, or a ring of the last kRecentFrames whose oldest entry is at ringStart_.
  std::vector<float> kept_;
  size_t ringStart_ = 0;
  bool keepEvery_ = true;
  size_t count_ = 0;
  float first_ = 0;
  float worst_ = 0;
  size_t worstFrame_ = 0;
  size_t over50ms_ = 0;
};

}  // namespace host

#pragma once
// How long the frames of a run took on the wall clock. The application adds every frame; the
// summary leaves out the first frame (it builds the scene and compiles shaders), so one slow
// frame in the middle of a race stands out instead of hiding behind the start.

#include <cstddef>
#include <string>
#include <vector>

namespace host {

struct FrameSummary {
  size_t frames = 0;         ///< frames after the first
  double firstSeconds = 0;   ///< the first frame
  double medianSeconds = 0;
  double p99Seconds = 0;     ///< 99th percentile (nearest rank)
  double worstSeconds = 0;
  size_t worstFrame = 0;     ///< its index, the first frame being 0
  size_t over50ms = 0;       ///< frames after the first that took longer than 50 ms
};

class FrameStats {
 public:
  static constexpr double kSlowFrameSeconds = 0.050;

  void Add(double seconds);
  size_t count() const { return seconds_.size(); }
  // The mean of the last `frames` frames (fewer at the start; 0 before any).
  double RecentMeanSeconds(size_t frames) const;
  // The longest of the last `frames` frames.
  double RecentWorstSeconds(size_t frames) const;

  FrameSummary Summary() const;
  // One line for people: "frames: 1234 after the first, median 16.7 ms, ...".
  static std::string Describe(const FrameSummary& summary);

 private:
  std::vector<float> seconds_;
};

}  // namespace host

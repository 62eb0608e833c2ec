#include "host/core/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "host/core/percentile.h"

namespace host {

void FrameStats::Add(double seconds) { seconds_.push_back(static_cast<float>(seconds)); }

double FrameStats::RecentMeanSeconds(size_t frames) const {
  const size_t n = std::min(frames, seconds_.size());
  if (n == 0) return 0.0;
  return std::accumulate(seconds_.end() - static_cast<std::ptrdiff_t>(n), seconds_.end(), 0.0) / static_cast<double>(n);
}

double FrameStats::RecentWorstSeconds(size_t frames) const {
  const size_t n = std::min(frames, seconds_.size());
  if (n == 0) return 0.0;
  return *std::max_element(seconds_.end() - static_cast<std::ptrdiff_t>(n), seconds_.end());
}

FrameSummary FrameStats::Summary() const {
  FrameSummary s;
  if (seconds_.empty()) return s;
  s.firstSeconds = seconds_.front();
  if (seconds_.size() == 1) return s;
  std::vector<float> sorted(seconds_.begin() + 1, seconds_.end());
  s.frames = sorted.size();
  const auto worst = std::max_element(seconds_.begin() + 1, seconds_.end());
  s.worstSeconds = *worst;
  s.worstFrame = static_cast<size_t>(worst - seconds_.begin());
  constexpr auto slow = static_cast<float>(kSlowFrameSeconds);  // frames are kept as floats
  s.over50ms = static_cast<size_t>(std::count_if(sorted.begin(), sorted.end(), [](float t) { return t > slow; }));
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  s.medianSeconds = n % 2 ? sorted[n / 2] : (static_cast<double>(sorted[n / 2 - 1]) + sorted[n / 2]) / 2.0;
  s.p99Seconds = NearestRank<float>(sorted, 0.99);
  return s;
}

std::string FrameStats::Describe(const FrameSummary& s) {
  return fmt::format(
      "frames: {} after the first, median {:.1f} ms, 99th percentile {:.1f} ms, worst {:.1f} ms (frame {}), "
      "{} over 50 ms; first frame {:.1f} ms",
      s.frames, s.medianSeconds * 1e3, s.p99Seconds * 1e3, s.worstSeconds * 1e3, s.worstFrame, s.over50ms,
      s.firstSeconds * 1e3);
}

}  // namespace host

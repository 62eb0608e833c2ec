#include "host/core/frame_stats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "host/core/percentile.h"

namespace host {

void FrameStats::Add(double seconds) {
  const auto frame = static_cast<float>(seconds);
  if (count_ == 0) {
    first_ = frame;
  } else {
    if (worstFrame_ == 0 || frame > worst_) {
      worst_ = frame;
      worstFrame_ = count_;
    }
    // Frames are kept as floats, and so is the limit they are compared with.
    if (frame > static_cast<float>(kSlowFrameSeconds)) ++over50ms_;
  }
  ++count_;
  if (keepEvery_ || kept_.size() < kRecentFrames) {
    kept_.push_back(frame);
  } else {
    kept_[ringStart_] = frame;
    ringStart_ = (ringStart_ + 1) % kept_.size();
  }
}

float FrameStats::Recent(size_t back) const {
  const size_t n = kept_.size();
  return kept_[(ringStart_ + n - 1 - back) % n];
}

double FrameStats::RecentMeanSeconds(size_t frames) const {
  const size_t n = std::min(frames, kept_.size());
  if (n == 0) return 0.0;
  double sum = 0.0;
  for (size_t back = n; back-- > 0;) sum += Recent(back);  // oldest first
  return sum / static_cast<double>(n);
}

double FrameStats::RecentWorstSeconds(size_t frames) const {
  const size_t n = std::min(frames, kept_.size());
  if (n == 0) return 0.0;
  float worst = Recent(0);
  for (size_t back = 1; back < n; ++back) worst = std::max(worst, Recent(back));
  return worst;
}

FrameSummary FrameStats::Summary() const {
  FrameSummary s;
  if (count_ == 0) return s;
  s.firstSeconds = first_;
  if (count_ == 1) return s;
  s.frames = count_ - 1;
  s.worstSeconds = worst_;
  s.worstFrame = worstFrame_;
  s.over50ms = over50ms_;
  // The kept frames hold the first one while nothing has pushed it out of the ring.
  std::vector<float> sorted;
  sorted.reserve(kept_.size());
  const bool firstKept = kept_.size() == count_;
  for (size_t back = kept_.size() - (firstKept ? 1 : 0); back-- > 0;) sorted.push_back(Recent(back));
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

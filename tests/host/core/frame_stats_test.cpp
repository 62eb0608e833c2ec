#include "host/core/frame_stats.h"

#include <gtest/gtest.h>

namespace {

using host::FrameStats;
using host::FrameSummary;

FrameSummary SummaryOf(std::initializer_list<double> seconds) {
  FrameStats stats;
  for (double s : seconds) stats.Add(s);
  return stats.Summary();
}

TEST(FrameStatsTest, TheFirstFrameIsReportedApartAndLeftOutOfTheSummary) {
  const FrameSummary s = SummaryOf({5.0, 0.010, 0.030, 0.020});
  EXPECT_EQ(s.frames, 3u);
  EXPECT_DOUBLE_EQ(s.firstSeconds, 5.0);
  EXPECT_NEAR(s.medianSeconds, 0.020, 1e-7);
  EXPECT_NEAR(s.worstSeconds, 0.030, 1e-7);
  EXPECT_EQ(s.worstFrame, 2u);  // counted with the first frame as 0
  EXPECT_EQ(s.over50ms, 0u);
}

TEST(FrameStatsTest, MedianOfAnEvenCountIsTheMeanOfTheMiddleTwo) {
  // Without the leading 1.0 the sorted times are 10, 20, 30 and 40 ms, so the median is (20 + 30)
  // / 2 = 25 ms.
  EXPECT_NEAR(SummaryOf({1.0, 0.010, 0.040, 0.020, 0.030}).medianSeconds, 0.025, 1e-7);
}

// Nearest rank: of 200 frames the 99th percentile is the 198th smallest, so two slow frames
// stay above it and a third does not.
TEST(FrameStatsTest, NinetyNinthPercentileIsTheNearestRank) {
  for (auto [slowFrames, expected] : {std::pair{1, 0.016}, {2, 0.016}, {3, 0.2}}) {
    FrameStats stats;
    stats.Add(1.0);
    for (int i = 0; i < 200 - slowFrames; ++i) stats.Add(0.016);
    for (int i = 0; i < slowFrames; ++i) stats.Add(0.2);
    const FrameSummary s = stats.Summary();
    EXPECT_NEAR(s.p99Seconds, expected, 1e-6) << slowFrames << " slow frames";
    EXPECT_EQ(s.over50ms, static_cast<size_t>(slowFrames));
    // Of equally slow frames the earliest is named: with three, frames 1 to 197 are quick and the
    // worst is frame 198.
    EXPECT_EQ(s.worstFrame, static_cast<size_t>(200 - slowFrames + 1));
  }
}

TEST(FrameStatsTest, ExactlyFiftyMillisecondsIsNotSlow) {
  // The limit itself does not count, only 0.0501 does. The float nearest to 0.05 lies slightly
  // above it, so a time kept as float must be compared with a float limit.
  EXPECT_EQ(SummaryOf({0.0, 0.050, 0.0501}).over50ms, 1u);
}

TEST(FrameStatsTest, NoFramesOrOnlyTheFirstGiveAnEmptySummary) {
  EXPECT_EQ(SummaryOf({}).frames, 0u);
  const FrameSummary one = SummaryOf({0.3});
  EXPECT_EQ(one.frames, 0u);
  // Compared with 0.3f because the time comes back with float precision, about 1e-8 away from the
  // double 0.3.
  EXPECT_DOUBLE_EQ(one.firstSeconds, 0.3f);
  EXPECT_EQ(one.worstSeconds, 0.0);
}

TEST(FrameStatsTest, RecentFramesAreTheLastOnes) {
  FrameStats stats;
  EXPECT_EQ(stats.RecentMeanSeconds(10), 0.0);
  for (double s : {1.0, 0.010, 0.020, 0.030}) stats.Add(s);
  EXPECT_NEAR(stats.RecentMeanSeconds(2), 0.025, 1e-7);
  // Asking for more frames than exist averages all of them, and here the first one counts: 1.0 +
  // 0.01 + 0.02 + 0.03 = 1.06 over 4.
  EXPECT_NEAR(stats.RecentMeanSeconds(100), 1.06 / 4, 1e-6);
  EXPECT_NEAR(stats.RecentWorstSeconds(3), 0.030, 1e-7);
}

// A run that keeps only the recent frames (no summary asked for) still counts every frame, the
// first, the worst and the slow ones; the overlay's recent figures read across the ring's wrap,
// and the median and percentile come from the frames kept.
TEST(FrameStatsTest, KeepingRecentFramesOnlyStillCountsEveryFrame) {
  FrameStats recent, every;
  recent.KeepEveryFrame(false);
  const size_t total = 3 * FrameStats::kRecentFrames + 17;
  for (FrameStats* stats : {&recent, &every}) {
    stats->Add(2.0);
    for (size_t i = 1; i < total; ++i) {
      // Slow frames early on (pushed out of the ring), the worst among them; 10 ms later, 20 ms last.
      const double seconds = i < 40 ? (i == 7 ? 0.5 : 0.06) : (i + 100 < total ? 0.010 : 0.020);
      stats->Add(seconds);
    }
  }
  EXPECT_EQ(recent.count(), total);
  const FrameSummary r = recent.Summary(), e = every.Summary();
  EXPECT_EQ(r.frames, e.frames);
  EXPECT_DOUBLE_EQ(r.firstSeconds, 2.0);
  EXPECT_EQ(r.worstFrame, 7u);
  EXPECT_EQ(r.worstFrame, e.worstFrame);
  EXPECT_DOUBLE_EQ(r.worstSeconds, e.worstSeconds);
  EXPECT_EQ(r.over50ms, 39u);
  EXPECT_EQ(r.over50ms, e.over50ms);
  EXPECT_NEAR(r.medianSeconds, 0.010, 1e-7);
  EXPECT_NEAR(r.p99Seconds, 0.020, 1e-7);  // the last 100 frames are a tenth of the ring
  EXPECT_NEAR(e.p99Seconds, 0.060, 1e-7);  // the whole run still holds the early slow frames
  EXPECT_NEAR(recent.RecentMeanSeconds(100), 0.020, 1e-7);
  EXPECT_NEAR(recent.RecentMeanSeconds(200), 0.015, 1e-7);
  EXPECT_NEAR(recent.RecentWorstSeconds(FrameStats::kRecentFrames), 0.020, 1e-7);
  EXPECT_NEAR(recent.RecentMeanSeconds(10 * FrameStats::kRecentFrames),
              (0.010 * (FrameStats::kRecentFrames - 100) + 0.020 * 100) / FrameStats::kRecentFrames, 1e-7);
}

TEST(FrameStatsTest, DescriptionGivesEveryFigureInMilliseconds) {
  const std::string line = FrameStats::Describe(SummaryOf({0.5, 0.016, 0.017, 0.080}));
  // With three frames the nearest rank for the 99th percentile is the third, so it equals the
  // worst.
  EXPECT_EQ(line,
            "frames: 3 after the first, median 17.0 ms, 99th percentile 80.0 ms, worst 80.0 ms (frame 3), "
            "1 over 50 ms; first frame 500.0 ms");
}

}  // namespace

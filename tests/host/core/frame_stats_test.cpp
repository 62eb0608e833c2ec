/*
 * Feeds made-up frame times to FrameStats and checks the summary, the figures for recent frames
 * and the printed line. The first time added is kept apart from the summary, so the lists here
 * begin with a value that must not affect the median, the worst frame or the slow count. SummaryOf
 * covers tests that need only the summary; the others keep the FrameStats object.
 */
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

TEST(FrameStatsTest, DescriptionGivesEveryFigureInMilliseconds) {
  const std::string line = FrameStats::Describe(SummaryOf({0.5, 0.016, 0.017, 0.080}));
  // With three frames the nearest rank for the 99th percentile is the third, so it equals the
  // worst.
  EXPECT_EQ(line,
            "frames: 3 after the first, median 17.0 ms, 99th percentile 80.0 ms, worst 80.0 ms (frame 3), "
            "1 over 50 ms; first frame 500.0 ms");
}

}  // namespace

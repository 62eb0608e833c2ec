/*
 * Steps the survival countdown by hand and checks when periods end, what the label shows and how
 * the clock stops. AdvanceSurvivalClock keeps its state in the caller's `timeLeft` and
 * `checkTime`, so both must be carried from call to call.
 */
#include "race/survival_clock.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "race/survival_periods.h"

namespace race {
namespace {

// Runs the clock in steps of `step` seconds from the level start until `seconds`, and returns the
// game times at which each check came due.
std::vector<std::pair<int, float>> ChecksUntil(float seconds, float step) {
  float timeLeft = kSurvivalFirstPeriod;
  int checkTime = 0;
  std::vector<std::pair<int, float>> checks;
  // The small slack keeps the last step despite rounding in the summed time.
  for (float t = step; t <= seconds + 1e-4f; t += step) {
    if (checkTime > kFinalSurvivalPeriod) break;  // the director stops calling after the final check
    const SurvivalTick tick = AdvanceSurvivalClock(timeLeft, checkTime, step);
    if (tick.endedPeriod > 0) checks.emplace_back(tick.endedPeriod, t);
  }
  return checks;
}

TEST(SurvivalClockTest, ChecksComeAtSixtyFiveAndThenEveryThirtySeconds) {
  const auto checks = ChecksUntil(300.0f, 0.5f);
  ASSERT_EQ(checks.size(), 4u);
  const float expected[] = {65.0f, 95.0f, 125.0f, 155.0f};
  for (size_t k = 0; k < checks.size(); ++k) {
    EXPECT_EQ(checks[k].first, static_cast<int>(k) + 1);
    EXPECT_NEAR(checks[k].second, expected[k], 1e-3f) << "check " << k + 1;
  }
}

TEST(SurvivalClockTest, TheLabelReadsTheCountdownOfTheFrameAndAnOvershootIsDropped) {
  float timeLeft = 0.4f;
  int checkTime = 0;
  // Leaves 0.1 s, which the label shows as 0 although the period has not ended.
  SurvivalTick tick = AdvanceSurvivalClock(timeLeft, checkTime, 0.3f);
  EXPECT_EQ(tick.shownSeconds, 0);
  EXPECT_EQ(tick.endedPeriod, 0);
  // 0.1 - 0.5 is -0.4; that excess is not taken off the next period.
  tick = AdvanceSurvivalClock(timeLeft, checkTime, 0.5f);  // 0.4 s over
  EXPECT_EQ(tick.endedPeriod, 1);
  EXPECT_EQ(tick.shownSeconds, 0) << "the frame of the check reads the run-out countdown";
  EXPECT_FLOAT_EQ(timeLeft, kSurvivalPeriod) << "a full period, not 29.6 s";
  EXPECT_EQ(checkTime, 1);
}

TEST(SurvivalClockTest, AfterTheFinalCheckNoFurtherPeriodEnds) {
  float timeLeft = 0.1f;
  // One short of the final number, so the next run-out is the last check.
  int checkTime = kFinalSurvivalPeriod - 1;
  EXPECT_EQ(AdvanceSurvivalClock(timeLeft, checkTime, 0.2f).endedPeriod, kFinalSurvivalPeriod);
  EXPECT_LE(timeLeft, 0.0f) << "no new countdown after the final check";
  // The countdown is still below zero here, yet no period may be reported twice.
  EXPECT_EQ(AdvanceSurvivalClock(timeLeft, checkTime, 0.2f).endedPeriod, 0);
  EXPECT_EQ(checkTime, kSurvivalOver);
}

}  // namespace
}  // namespace race

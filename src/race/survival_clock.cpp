/*
 * Moves the caller's countdown and period counter on by one frame, ending at most one period per
 * call.
 */
#include "race/survival_clock.h"

#include "race/race_readouts.h"
#include "race/survival_periods.h"

namespace race {

SurvivalTick AdvanceSurvivalClock(float& timeLeft, int& checkTime, float seconds) {
  timeLeft -= seconds;
  // Read before the restart below, so the frame that ends a period doesn't show 30 yet.
  SurvivalTick tick{Truncated(timeLeft), 0};
  if (timeLeft > 0.0f) return tick;
  const int period = ++checkTime;
  if (period <= kLastEliminationPeriod) {
    timeLeft = kSurvivalPeriod;
    tick.endedPeriod = period;
  } else if (period == kFinalSurvivalPeriod) {
    tick.endedPeriod = period;
  }
  return tick;
}

}  // namespace race

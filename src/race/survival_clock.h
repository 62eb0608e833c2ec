#pragma once
// The countdown of a survival race, one frame at a time: 65 seconds to the first check, then 30
// to each next one. It works on the race director's own `timeLeft` and `checkTime`, so those
// stay the one record of where the survival race is.

namespace race {

struct SurvivalTick {
  int shownSeconds = 0;  ///< what the timer label reads this frame ("Time Left: N")
  int endedPeriod = 0;   ///< the check that is due this frame (1 to 4), or 0 for none
};

// Takes `seconds` off the countdown. When it runs out, the next period begins: after checks 1
// to 3 the countdown starts again at a full 30 seconds (this frame's overshoot is dropped).
SurvivalTick AdvanceSurvivalClock(float& timeLeft, int& checkTime, float seconds);

}  // namespace race

#pragma once
// The clock of a survival race: the first check comes 65 seconds after the level starts, each
// further one 30 seconds later; checks 1 to 3 put out the competitor in slot 4, 3 and 2, the
// fourth and final check looks at slot 1. Period 5 means the survival rules are over.

namespace race {

inline constexpr float kSurvivalFirstPeriod = 65.0f;  ///< seconds to the first check
inline constexpr float kSurvivalPeriod = 30.0f;       ///< seconds between later checks
inline constexpr int kLastEliminationPeriod = 3;
inline constexpr int kFinalSurvivalPeriod = 4;
inline constexpr int kSurvivalOver = 5;

// Standings slot a check looks at, by the period it ends; -1 for a period without a check.
constexpr int SurvivalCheckSlot(int period) {
  if (period >= 1 && period <= kLastEliminationPeriod) return 5 - period;
  if (period == kFinalSurvivalPeriod) return 1;
  return -1;
}

}  // namespace race

#include "race/survival_eliminations.h"

#include "race/hud_labels.h"
#include "race/survival_periods.h"

namespace race {

SurvivalVerdict JudgeSurvivalCheck(int period, const StandingNames& names, std::string_view playerName) {
  const int slot = SurvivalCheckSlot(period);
  if (slot < 0) return {};
  SurvivalVerdict verdict;
  verdict.name = names[static_cast<size_t>(slot)];
  if (verdict.name == playerName) {
    verdict.outcome = SurvivalOutcome::PlayerOut;
  } else if (period == kFinalSurvivalPeriod) {
    // Whoever else is second, the player leads: every opponent goes.
    verdict.outcome = SurvivalOutcome::PlayerSurvived;
  } else if (const int opponent = OpponentIndexOf(verdict.name); opponent >= 0) {
    verdict.outcome = SurvivalOutcome::OpponentOut;
    verdict.opponent = opponent;
  }
  return verdict;
}

void ShowSurvivalVerdict(const SurvivalScreen& screen, const SurvivalVerdict& verdict) {
  switch (verdict.outcome) {
    case SurvivalOutcome::OpponentOut:
      if (static_cast<size_t>(verdict.opponent) < screen.opponents.size()) {
        SetShown(screen.opponents[static_cast<size_t>(verdict.opponent)], false);
      }
      break;
    case SurvivalOutcome::PlayerOut:
      SetShown(screen.youLose, true);
      SetLabelShown(screen.timerText, false);
      SetShown(screen.background, true);
      break;
    case SurvivalOutcome::PlayerSurvived:
      for (const auto& opponent : screen.opponents) SetShown(opponent, false);
      SetShown(screen.youWin, true);
      SetLabelShown(screen.timerText, false);
      break;
    case SurvivalOutcome::Nobody:
      break;
  }
}

}  // namespace race

/*
 * Puts a race's outcome on the panel's objects and labels. ShowCashLines works out the credited
 * coins once, for both the total line and its return value, so the amount shown and the amount
 * handed back for payment can't differ.
 */
#include "race/results_panel.h"

#include "race/hud_labels.h"
#include "race/race_reward.h"

namespace race {

void ShowResultBanner(const ResultsPanel& panel, bool won) {
  // Switches on just the matching banner; the other is left as it was, not hidden.
  host::SetShown(won ? panel.youWin : panel.youLose, true);
  host::SetShown(panel.background, true);
  SetLabelShown(panel.timerText, false);
}

int ShowCashLines(const ResultsPanel& panel, const RaceOutcome& outcome) {
  SetLabel(panel.winCashText, WinCashLine(outcome.won, outcome.freeRide));
  SetLabelShown(panel.winCashText, true);
  SetLabel(panel.gamePlayText, GamePlayLine());
  SetLabelShown(panel.gamePlayText, true);
  SetLabelShown(panel.totalCashText, true);
  SetLabel(panel.checkPointCashText, CheckPointCashLine(outcome.checkpoints));
  SetLabelShown(panel.checkPointCashText, true);
  const int credited = CoinsCredited(outcome.won, outcome.freeRide, outcome.checkpoints);
  SetLabel(panel.totalCashText, TotalCashLine(credited));
  return credited;
}

}  // namespace race

// The survival rules of checkpointDistance: a countdown of 65 seconds and then 30, and at each
// expiry a look at one place of the standings. Whoever holds it is out; when that is the player
// the race is lost at once.

#include "host/core/time.h"
#include "race/hud_labels.h"
#include "race/race_director.h"
#include "race/race_report.h"
#include "race/standings.h"
#include "race/survival_clock.h"
#include "race/survival_periods.h"

namespace race {

void checkpointDistance::UpdateSurvival() {
  const SurvivalTick tick = AdvanceSurvivalClock(timeLeft, checkTime, host::Time::DeltaTime());
  SetLabel(timerText, "Time Left: " + std::to_string(tick.shownSeconds));
  if (tick.endedPeriod == kFinalSurvivalPeriod) {
    FinalSurvivalCheck();
  } else if (tick.endedPeriod > 0) {
    CheckElimination(tick.endedPeriod);
  }
}

void checkpointDistance::CheckElimination(int period) {
  const std::string& name = Names[static_cast<size_t>(SurvivalCheckSlot(period))];
  if (name == PlayerName()) {
    SetShown(youLose, true);
    checkTime = kSurvivalOver;
    SetLabelShown(timerText, false);
    ShowLossControls();
    if (RaceReport* report = Report()) report->RecordElimination(host::Time::GameTime(), name);
    RaceOver();
    return;
  }
  // An eliminated opponent keeps its place and its last distance in the standings.
  const int opponent = OpponentIndexOf(name);
  if (opponent < 0) return;
  SetShown(enemy[static_cast<size_t>(opponent)], false);
  if (RaceReport* report = Report()) report->RecordElimination(host::Time::GameTime(), name);
}

void checkpointDistance::FinalSurvivalCheck() {
  const std::string& second = Names[static_cast<size_t>(SurvivalCheckSlot(kFinalSurvivalPeriod))];
  if (second == PlayerName()) {
    SetShown(youLose, true);
    SetLabelShown(timerText, false);
    ShowLossControls();
    checkTime = kSurvivalOver;
    if (RaceReport* report = Report()) report->RecordElimination(host::Time::GameTime(), second);
  } else {
    for (const auto& opponent : enemy) SetShown(opponent, false);
    SetShown(youWin, true);
    SetLabelShown(timerText, false);
  }
  RaceOver();
}

void checkpointDistance::ShowLossControls() {
  SetShown(BG, true);
  ShowEndButtons();
}

}  // namespace race

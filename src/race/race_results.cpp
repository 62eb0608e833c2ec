// The results pass of checkpointDistance::PositionCheck: once the race is over, the first due
// pass decides win or loss from the standings the last ranking pass left, has the results panel
// (results_panel) show it and credits the coins. It runs once; nothing requests another pass.

#include "host/store/key_value_store.h"
#include "progress/wallet.h"
#include "race/game_manager.h"
#include "race/hud_labels.h"
#include "race/race_director.h"
#include "race/race_report.h"
#include "race/results_panel.h"

namespace race {

void checkpointDistance::ResultsPass() {
  const RaceOutcome outcome{Names[0] == PlayerName(), GameManager::modeFreeRide, checkpointScorePlayer};
  const ResultsPanel panel = Results();
  ShowResultBanner(panel, outcome.won);
  ShowEndButtons();
  const int credited = ShowCashLines(panel, outcome);
  progress::CreditReward(credited);
  HideDriveHud();

  if (RaceReport* report = Report()) {
    const auto text = [](const host::Ref<host::Text>& label) { return label ? label->text : std::string(); };
    report->RecordResult(outcome.won, {text(winCashText), text(gamePlayText), text(TotalCashText), text(checkPointCashText)});
  }
}

}  // namespace race

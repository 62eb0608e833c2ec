// The results pass of checkpointDistance::PositionCheck: once the race is over, the first due
// pass decides win or loss from the standings the last ranking pass left, fills the results
// panel and credits the coins. It runs once; nothing requests another pass.

#include "host/store/key_value_store.h"
#include "progress/wallet.h"
#include "race/game_manager.h"
#include "race/race_director.h"
#include "race/race_report.h"
#include "race/race_reward.h"

namespace race {

void checkpointDistance::ResultsPass() {
  const int collected = checkpointScorePlayer;
  const bool won = Names[0] == PlayerName();
  const bool freeRide = GameManager::modeFreeRide;

  SetShown(won ? youWin : youLose, true);
  SetShown(BG, true);
  SetLabelShown(timerText, false);
  ShowEndButtons();
  SetLabel(winCashText, WinCashLine(won, freeRide));
  SetLabelShown(winCashText, true);
  SetLabel(gamePlayText, GamePlayLine());
  SetLabelShown(gamePlayText, true);
  SetLabelShown(TotalCashText, true);
  SetLabel(checkPointCashText, CheckPointCashLine(collected));
  SetLabelShown(checkPointCashText, true);

  const int credited = CoinsCredited(won, freeRide, collected);
  progress::CreditReward(credited);
  SetLabel(TotalCashText, TotalCashLine(credited));
  HideDriveHud();

  if (RaceReport* report = Report()) {
    const auto text = [](const host::Ref<host::Text>& label) { return label ? label->text : std::string(); };
    report->RecordResult(won, {text(winCashText), text(gamePlayText), text(TotalCashText), text(checkPointCashText)});
  }
}

}  // namespace race

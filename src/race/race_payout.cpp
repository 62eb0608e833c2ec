#include "race/race_payout.h"

#include <string>

#include "progress/wallet.h"
#include "race/race_report.h"

namespace race {
namespace {

std::string TextOf(const host::Ref<host::Text>& label) { return label ? label->text : std::string(); }

}  // namespace

RaceOutcome OutcomeOf(const StandingNames& names, std::string_view playerName, bool freeRide, int checkpoints) {
  return {names[0] == playerName, freeRide, checkpoints};
}

int RacePayout::Pay(const RaceOutcome& outcome) const {
  const int credited = ShowCashLines(panel_, outcome);
  progress::CreditReward(credited);
  if (report_) {
    report_->RecordResult(outcome.won, {TextOf(panel_.winCashText), TextOf(panel_.gamePlayText),
                                        TextOf(panel_.totalCashText), TextOf(panel_.checkPointCashText)});
  }
  return credited;
}

}  // namespace race

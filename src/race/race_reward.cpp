/*
 * Keeps two separate sets of numbers: CoinsCredited builds the paid amount on ResultReward, while
 * the line texts are fixed apart from the count and the total. A lost race with 3 checkpoints pays
 * 100 + 3 * 10 = 130.
 */
#include "race/race_reward.h"

namespace race {
namespace {
constexpr int kWinReward = 1000;
constexpr int kFreeRideWinReward = 500;
constexpr int kLossReward = 100;
}  // namespace

int ResultReward(bool won, bool freeRide) {
  // Loss is tested first, so free ride makes no difference to a lost race.
  if (!won) return kLossReward;
  return freeRide ? kFreeRideWinReward : kWinReward;
}

int CoinsCredited(bool won, bool freeRide, int checkpoints) {
  return ResultReward(won, freeRide) + kCoinsPerCheckpoint * checkpoints;
}

std::string WinCashLine(bool won, bool freeRide) {
  return won && !freeRide ? "Game Win : 500" : "Game Win : 0";
}

std::string GamePlayLine() { return "Game Complete : 100"; }

std::string CheckPointCashLine(int checkpoints) {
  return "Check Point Collected : " + std::to_string(checkpoints) + "*10";
}

std::string TotalCashLine(int total) { return "Total Cash : " + std::to_string(total); }

}  // namespace race

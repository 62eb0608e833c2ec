#pragma once
// What a finished race pays and the lines of the results panel. The fixed lines are not a
// breakdown of the total: a won race pays 1000 and ten per checkpoint although its lines read
// "Game Win : 500" and "Game Complete : 100".

#include <string>

namespace race {

inline constexpr int kCoinsPerCheckpoint = 10;

// The reward before checkpoints: 1000 for a win, 500 for a win in free ride, 100 for a loss.
int ResultReward(bool won, bool freeRide);
// Everything credited: the reward plus ten coins per checkpoint taken first.
int CoinsCredited(bool won, bool freeRide, int checkpoints);

std::string WinCashLine(bool won, bool freeRide);  ///< "Game Win : 500" or "Game Win : 0"
std::string GamePlayLine();                        ///< "Game Complete : 100"
std::string CheckPointCashLine(int checkpoints);   ///< "Check Point Collected : 3*10"
std::string TotalCashLine(int total);              ///< "Total Cash : 1030"

}  // namespace race

#pragma once
// The game program run headless on Level1 with the computer riding the player's bike: what a
// whole race leaves behind (exit code, report file, coins in the store).

#include <cstdint>
#include <string>

#include "support/temp_folder.h"

namespace level1_race_test {

struct HeadlessRace {
  std::string rules = "race";
  std::string sceneMode = "race";
  uint64_t seed = 7;
  int seconds = 320;
  std::string workers;  ///< size of the physics worker pool; empty takes the default (none)
};

struct RaceRun {
  int exitCode = -1;
  std::string report;  ///< the report file's bytes
  int storedCoins = -1;
};

// Runs one race with its own data folder inside `folder`.
RaceRun RaceHeadless(const HeadlessRace& race, const testing_support::TempFolder& folder);

// "Total Cash : 1030" -> 1030
int TotalOf(const std::string& line);

}  // namespace level1_race_test

#pragma once
// Paying out a finished race: the outcome from the standings the last ranking pass left (the
// player first is a win), the cash lines of the results panel, the coins credited as one
// committed change, and the result in the race report. The race director shows the banner and
// its end buttons around it.

#include <string_view>

#include "race/results_panel.h"
#include "race/standings.h"

namespace race {

class RaceReport;

// A won race is one the player leads when it ends.
RaceOutcome OutcomeOf(const StandingNames& names, std::string_view playerName, bool freeRide, int checkpoints);

class RacePayout {
 public:
  RacePayout(const ResultsPanel& panel, RaceReport* report) : panel_(panel), report_(report) {}

  // Fills the cash lines, credits what they total and records the result (when there is a
  // report). Returns the coins credited.
  int Pay(const RaceOutcome& outcome) const;

 private:
  const ResultsPanel& panel_;
  RaceReport* report_;
};

}  // namespace race

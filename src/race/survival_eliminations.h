#pragma once
// Who is out when a survival check comes due, from the standings alone: checks 1 to 3 put out
// whoever holds slot 4, 3 and 2; the final check looks at slot 1, and there the player either is
// out or has survived everyone. An opponent out leaves the track but keeps its place in the
// standings. The race director records who is out, and ends the race when the player is out
// (with its end buttons) or has won.

#include <span>
#include <string>
#include <string_view>

#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/ui/text.h"
#include "race/standings.h"

namespace race {

enum class SurvivalOutcome {
  Nobody,          ///< the slot holds no one the race knows (or the period has no check)
  OpponentOut,     ///< an opponent is out; the race goes on
  PlayerOut,       ///< the player is out: the race is lost
  PlayerSurvived,  ///< the final check found an opponent in second: the player has won
};

struct SurvivalVerdict {
  SurvivalOutcome outcome = SurvivalOutcome::Nobody;
  std::string name;   ///< who held the slot the check looked at
  int opponent = -1;  ///< `enemy` index of the opponent out, else -1

  bool EndsRace() const { return outcome == SurvivalOutcome::PlayerOut || outcome == SurvivalOutcome::PlayerSurvived; }
  // The report lists an elimination for an opponent or the player put out, not for a win.
  bool Eliminates() const { return outcome == SurvivalOutcome::OpponentOut || outcome == SurvivalOutcome::PlayerOut; }
};

// The check that ends survival period `period` (1 to 4), over the standings as the last ranking
// pass left them.
SurvivalVerdict JudgeSurvivalCheck(int period, const StandingNames& names, std::string_view playerName);

// What a check changes on screen, as the level wired it.
struct SurvivalScreen {
  host::Ref<host::SceneObject> youWin;
  host::Ref<host::SceneObject> youLose;
  host::Ref<host::SceneObject> background;  ///< behind the lose banner
  host::Ref<host::Text> timerText;
  std::span<const host::Ref<host::SceneObject>> opponents;  ///< in `enemy` order
};

// An opponent out leaves the track; the player out gets the lose banner over its background, the
// player who survived the win banner with every opponent gone; either way the timer goes.
void ShowSurvivalVerdict(const SurvivalScreen& screen, const SurvivalVerdict& verdict);

}  // namespace race

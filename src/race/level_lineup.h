#pragma once
// Which bikes a level starts with, from the menu's selection. Race mode shows the chosen player
// vehicle and the four opponents, free ride the chosen vehicle alone; tour mode puts the camera
// on the tour lens, and with vehicle 2 chosen it rides on the last opponent with all four shown
// and the player's bike gone (with vehicle 1 the scene stays as it was built). No mode selected
// changes nothing.

#include <optional>

namespace race {

struct LevelSelection {
  bool modeRace = false;
  bool modeFreeRide = false;
  bool modeTour = false;
  bool typeDodge = false;  ///< vehicle 2 (level object Dodge) rather than vehicle 1 (Dodge2)
};

struct Lineup {
  std::optional<bool> vehicle2Shown;   ///< Dodge; unset: left as the scene has it
  std::optional<bool> vehicle1Shown;   ///< Dodge2
  std::optional<bool> opponentsShown;  ///< DodgeOpponent to DodgeOpponent4
  bool tourCamera = false;             ///< the chase camera stops and the tour lens goes on
  bool rideOnLastOpponent = false;     ///< the camera rides on DodgeOpponent4
};

// Race mode wins over free ride, free ride over tour, when more than one is set.
Lineup LineupFor(const LevelSelection& selection);

}  // namespace race

#include "race/level_lineup.h"

namespace race {

Lineup LineupFor(const LevelSelection& selection) {
  Lineup lineup;
  if (selection.modeRace || selection.modeFreeRide) {
    lineup.vehicle2Shown = selection.typeDodge;
    lineup.vehicle1Shown = !selection.typeDodge;
    lineup.opponentsShown = selection.modeRace;
  } else if (selection.modeTour) {
    lineup.tourCamera = true;
    if (selection.typeDodge) {
      lineup.vehicle2Shown = false;
      lineup.opponentsShown = true;
      lineup.rideOnLastOpponent = true;
    }
  }
  return lineup;
}

}  // namespace race

#pragma once
// How the two player quad bikes look in the showroom: their two paints and their riders. Read
// from the level's own vehicle data (assets/vehicles.toml), so the bike bought and painted in
// the menu is the bike that races.

#include <array>

#include "host/ui/color.h"
#include "scenes/models/rider_model.h"

namespace scenes {

struct ShowroomLooks {
  std::array<std::array<host::Color, 2>, 2> paints;  ///< per vehicle: paint 1, paint 2
  std::array<RiderLook, 2> riders;                   ///< per vehicle
};

// The vehicles' looks; data that can't be read gives the built-in looks, with a log line.
ShowroomLooks LoadShowroomLooks();

}  // namespace scenes

#pragma once
// Upgrade levels bought in the shop turned into drive-model tunables, and the chosen paint turned
// into body materials. The level manager runs these at every level start for both player
// vehicles, the chosen one and the hidden one alike.

#include <array>
#include <optional>
#include <vector>

#include "host/core/object.h"
#include "progress/keys.h"

namespace host {
class Material;
class SceneObject;
}  // namespace host

namespace vehicle {
class CarController;
}

namespace race {

// The tunable for a level, or nothing for a level outside the table (the scene value stays).
std::optional<float> TopSpeedForLevel(int level);         ///< levels 0..5
std::optional<float> FullTorqueForLevel(int level);       ///< levels 0..5
std::optional<float> SteerHelperForLevel(int level);      ///< levels 0..3

// Reads the three upgrade levels under `keys` and writes what the table gives for each.
void TuneFromUpgrades(vehicle::CarController& car, const progress::VehicleKeys& keys);

using PaintPair = std::array<host::Ref<host::Material>, 2>;  ///< paint 1 (entry 0) and paint 2 (entry 1)

// Paints the renderer of every body in order with the paint the stored selection names;
// a selection other than 0 or 1 leaves the materials as they are.
void PaintFromSelection(const std::vector<host::SceneObject*>& bodies, const PaintPair& paints,
                        const progress::VehicleKeys& keys);

}  // namespace race

#pragma once
// Upgrade levels bought in the shop turned into drive-model tunables, and the chosen paint turned
// into body materials. The level manager runs these at every level start for both player
// vehicles, the chosen one and the hidden one alike.

#include <array>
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

// Reads the three upgrade levels under `keys` and writes what each ladder gives for its level
// (progress/upgrade_ladder.h); a level off a ladder leaves that tunable at the scene's value.
void TuneFromUpgrades(vehicle::CarController& car, const progress::VehicleKeys& keys);
// The same for the drive model on `vehicle`, shown or hidden; a missing vehicle or one without a
// drive model is left alone.
void TuneVehicleFromUpgrades(host::SceneObject* vehicle, const progress::VehicleKeys& keys);

using PaintPair = std::array<host::Ref<host::Material>, 2>;  ///< paint 1 (entry 0) and paint 2 (entry 1)

// Paints the renderer of every body in order with the paint the stored selection names;
// a selection other than 0 or 1 leaves the materials as they are.
void PaintFromSelection(const std::vector<host::SceneObject*>& bodies, const PaintPair& paints,
                        const progress::VehicleKeys& keys);

}  // namespace race

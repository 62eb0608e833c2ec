#include "race/upgrade_tuning.h"

#include "host/core/scene_object.h"
#include "host/render/mesh_renderer.h"
#include "host/store/key_value_store.h"
#include "progress/upgrade_ladder.h"
#include "vehicle/car_controller.h"

namespace race {
namespace {

// Writes what the ladder gives for the level stored under the vehicle's key; a level off the
// ladder leaves the scene's value.
void WriteFromLadder(float& tunable, progress::Upgrade upgrade, const progress::VehicleKeys& keys) {
  // `levelKey` is a pointer to a member of VehicleKeys: the ladder says which key holds its level,
  // `keys` says for which vehicle, so one function serves every upgrade and vehicle.
  const progress::UpgradeLadder& ladder = progress::LadderOf(upgrade);
  if (auto value = ladder.ValueAt(host::PlayerPrefs::GetInt(keys.*ladder.levelKey))) tunable = *value;
}

}  // namespace

void TuneFromUpgrades(vehicle::CarController& car, const progress::VehicleKeys& keys) {
  WriteFromLadder(car.m_Topspeed, progress::Upgrade::TopSpeed, keys);
  WriteFromLadder(car.m_FullTorqueOverAllWheels, progress::Upgrade::Engine, keys);
  WriteFromLadder(car.m_SteerHelper, progress::Upgrade::Handling, keys);
}

void TuneVehicleFromUpgrades(host::SceneObject* vehicle, const progress::VehicleKeys& keys) {
  if (!vehicle) return;
  if (auto* car = vehicle->GetComponent<vehicle::CarController>()) TuneFromUpgrades(*car, keys);
}

void PaintFromSelection(const std::vector<host::SceneObject*>& bodies, const PaintPair& paints,
                        const progress::VehicleKeys& keys) {
  const int selection = host::PlayerPrefs::GetInt(keys.material);
  // Checked before the selection indexes the two-entry pair.
  if (selection != 0 && selection != 1) return;
  host::Material* paint = paints[static_cast<size_t>(selection)].Get();
  for (host::SceneObject* body : bodies) {
    // Null bodies and bodies without a mesh renderer are passed over; the rest still get painted.
    if (!body) continue;
    if (auto* renderer = body->GetComponent<host::MeshRenderer>()) renderer->SetMaterial(paint);
  }
}

}  // namespace race

#include "race/upgrade_tuning.h"

#include "host/core/scene_object.h"
#include "host/render/mesh_renderer.h"
#include "host/store/key_value_store.h"
#include "vehicle/car_controller.h"

namespace race {
namespace {

constexpr std::array<float, 6> kTopSpeeds{182.5f, 195.0f, 210.0f, 225.0f, 240.0f, 260.0f};
constexpr std::array<float, 6> kFullTorques{2500.0f, 2600.0f, 2700.0f, 2800.0f, 2900.0f, 3000.0f};
constexpr std::array<float, 4> kSteerHelpers{0.66f, 0.77f, 0.88f, 0.99f};

template <size_t N>
std::optional<float> Entry(const std::array<float, N>& table, int level) {
  if (level < 0 || level >= static_cast<int>(N)) return std::nullopt;
  return table[static_cast<size_t>(level)];
}

void WriteIfListed(float& tunable, std::optional<float> value) {
  if (value) tunable = *value;
}

}  // namespace

std::optional<float> TopSpeedForLevel(int level) { return Entry(kTopSpeeds, level); }
std::optional<float> FullTorqueForLevel(int level) { return Entry(kFullTorques, level); }
std::optional<float> SteerHelperForLevel(int level) { return Entry(kSteerHelpers, level); }

void TuneFromUpgrades(vehicle::CarController& car, const progress::VehicleKeys& keys) {
  WriteIfListed(car.m_Topspeed, TopSpeedForLevel(host::PlayerPrefs::GetInt(keys.topSpeed)));
  WriteIfListed(car.m_FullTorqueOverAllWheels, FullTorqueForLevel(host::PlayerPrefs::GetInt(keys.engine)));
  WriteIfListed(car.m_SteerHelper, SteerHelperForLevel(host::PlayerPrefs::GetInt(keys.handling)));
}

void PaintFromSelection(const std::vector<host::SceneObject*>& bodies, const PaintPair& paints,
                        const progress::VehicleKeys& keys) {
  const int selection = host::PlayerPrefs::GetInt(keys.material);
  if (selection != 0 && selection != 1) return;
  host::Material* paint = paints[static_cast<size_t>(selection)].Get();
  for (host::SceneObject* body : bodies) {
    if (!body) continue;
    if (auto* renderer = body->GetComponent<host::MeshRenderer>()) renderer->SetMaterial(paint);
  }
}

}  // namespace race

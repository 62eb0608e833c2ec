// Level1, part 1b: the two player quad bikes on the pole slot, the four opponents behind them,
// their paints and camera targets, and a plain camera looking up the grid.

#include <array>
#include <string>

#include <fmt/format.h>

#include "host/render/camera.h"
#include "host/render/material_library.h"
#include "race/game_manager.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_parts.h"
#include "scenes/level1/race_vehicle.h"
#include "scenes/level1/vehicle_tuning.h"
#include "scenes/track/track_layout.h"
#include "vehicle/waypoint_circuit.h"

namespace scenes {
namespace {

using host::Vec3;

constexpr std::array<const char*, 4> kOpponentNames{"DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3",
                                                    "DodgeOpponent4"};
// The chase camera looks at this point above and behind the rider.
const Vec3 kCameraTarget{0.0f, 1.2f, 0.0f};

std::array<host::Material*, 2> CreatePaints(host::Scene& scene, const std::string& name,
                                            const std::array<glm::vec4, 2>& colours) {
  auto& library = scene.System<host::MaterialLibrary>();
  std::array<host::Material*, 2> paints{};
  for (int i = 0; i < 2; ++i) {
    paints[i] = &library.Create(fmt::format("{}Paint{}", name, i + 1), colours[i]);
    paints[i]->specular = 0.55f;
  }
  return paints;
}

host::SceneObject& CameraTarget(host::Scene& scene, host::SceneObject& vehicle, const char* name) {
  host::SceneObject& target = scene.CreateObject(name, &vehicle.transform());
  target.transform().SetLocalPosition(kCameraTarget);
  return target;
}

struct Grid {
  host::Scene& scene;
  Level1Refs& refs;
  host::Transform& targets;
  bool autopilot;

  RaceVehicle Add(const char* name, const char* tag, const RouteStation& slot, const VehicleTuning& tuning,
                  host::Material* paint, bool split, bool player) {
    RaceVehicleSpec spec{.name = name, .tag = tag, .slot = &slot,
                         .tuning = &tuning, .paint = paint, .splitPaintedParts = split, .player = player,
                         .circuit = refs.circuit.Get(), .targets = &targets, .autopilot = player && autopilot,
                         .roadWidth = refs.layout->config.road.width,
                         .wheelLayer = refs.wheelLayer};
    return BuildRaceVehicle(scene, spec);
  }
};

// A camera behind the grid, raised enough to see every row.
void BuildGridCamera(host::Scene& scene, const TrackLayout& layout) {
  const RouteStation& pole = layout.startGrid.front();
  const RouteStation& last = layout.startGrid.back();
  host::SceneObject& view = scene.CreateObject("Main Camera");
  view.SetTag("MainCamera");
  const Vec3 right = host::math::Cross(host::math::kUp, last.forward);
  const Vec3 behind = last.position - last.forward * 9.0f - right * last.lateral;
  view.transform().SetPosition(behind + Vec3(0.0f, 4.5f, 0.0f));
  view.transform().LookAt(0.5f * (pole.position + last.position) + Vec3(0.0f, 0.8f, 0.0f));
  auto& camera = view.AddComponent<host::Camera>();
  camera.fieldOfView = 55.0f;
  camera.nearClipPlane = 0.2f;
  camera.farClipPlane = 1000.0f;
}

}  // namespace

void BuildLevel1Vehicles(host::Scene& scene, Level1Refs& refs) {
  const VehicleFleet fleet = LoadVehicleFleet(VehiclesFile());
  refs.materialCar1 = CreatePaints(scene, "Vehicle1", fleet.vehicle1.paints);
  refs.materialCar2 = CreatePaints(scene, "Vehicle2", fleet.vehicle2.paints);

  host::SceneObject& targets = scene.CreateObject("WaypointTargets");
  Grid grid{scene, refs, targets.transform(), CurrentLaunchOptions().autopilot};

  // Both player bikes share the player's slot; the level manager shows only the chosen one.
  // Vehicle 2 starts hidden, so the two never stand inside each other.
  const TrackLayout& layout = *refs.layout;
  const int playerSlot = layout.config.startGrid.playerSlot;
  const RouteStation& start = layout.startGrid.at(static_cast<size_t>(playerSlot));
  RaceVehicle dodge2 = grid.Add("Dodge2", "pick", start, fleet.vehicle1, refs.materialCar1[0], false, true);
  RaceVehicle dodge = grid.Add("Dodge", "pick", start, fleet.vehicle2, refs.materialCar2[0], true, true);
  dodge.root->SetActive(false);
  refs.dodge2 = dodge2.root;
  refs.dodge = dodge.root;
  refs.dodgeCamTarget = &CameraTarget(scene, *dodge2.root, "DodgeCamTarget");
  refs.dodgeCamTarget2 = &CameraTarget(scene, *dodge.root, "DodgeCamTarget2");
  refs.car1body = dodge2.model.paintedParts.front();
  refs.car2body.assign(dodge.model.paintedParts.begin(), dodge.model.paintedParts.end());

  // In free ride the level manager hides the opponents, and the ranking still measures them
  // where they stand: they wait in the paddock, far from the finish, instead of on the grid.
  std::vector<RouteStation> opponentSlots = race::GameManager::modeFreeRide ? layout.paddock : layout.startGrid;
  opponentSlots.erase(opponentSlots.begin() + playerSlot);
  auto& library = scene.System<host::MaterialLibrary>();
  for (size_t i = 0; i < kOpponentNames.size(); ++i) {
    const VehicleTuning& tuning = fleet.opponents[i];
    host::Material& paint = library.Create(fmt::format("OpponentPaint{}", i + 1), tuning.paints[0]);
    paint.specular = 0.55f;
    const std::string tag = fmt::format("enemy{}", i + 1);
    RaceVehicle opponent = grid.Add(kOpponentNames[i], tag.c_str(), opponentSlots.at(i), tuning, &paint, false, false);
    refs.opponents[i] = opponent.root;
  }

  BuildGridCamera(scene, *refs.layout);
}

}  // namespace scenes

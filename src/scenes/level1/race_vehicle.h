#pragma once
// One of Level1's quad bikes as the level sets it up: the model on a rigid body with four wheel
// colliders and their skid effects, the drive model tuned from the vehicle data, the player's
// input and the computer driver with its route tracker (all three switched off; the start
// sequence and the race end switch them on), the handlebar animation and the engine sound.

#include <string>

#include "host/core/scene.h"
#include "scenes/level1/vehicle_tuning.h"
#include "scenes/models/quad_bike_model.h"

namespace host {
class Material;
class Rigidbody;
}  // namespace host

namespace vehicle {
class CarAIControl;
class CarController;
class CarUserControl;
class WaypointCircuit;
class WaypointProgressTracker;
class VehicleRescue;
}  // namespace vehicle

namespace scenes {

struct RouteStation;

struct RaceVehicleSpec {
  std::string name;
  std::string tag;
  const RouteStation* slot = nullptr;     ///< where it stands on the grid
  const VehicleTuning* tuning = nullptr;
  host::Material* paint = nullptr;
  bool splitPaintedParts = false;
  bool player = false;                    ///< player handlebars follow the host's steering axis
  vehicle::WaypointCircuit* circuit = nullptr;
  host::Transform* targets = nullptr;     ///< parent of the route trackers' targets
  bool autopilot = false;                 ///< the computer takes over whenever the player input is switched on
  float roadWidth = 0;                    ///< metres edge to edge, for the rescue's off-road distance; 0 keeps its own
  int wheelLayer = 0;                     ///< layer of the wheel objects, which their rays cast from
};

struct RaceVehicle {
  host::SceneObject* root = nullptr;
  host::Rigidbody* body = nullptr;
  vehicle::CarController* car = nullptr;
  vehicle::CarUserControl* userControl = nullptr;
  vehicle::CarAIControl* ai = nullptr;
  vehicle::WaypointProgressTracker* tracker = nullptr;
  vehicle::VehicleRescue* rescue = nullptr;
  QuadBikeModel model;
};

RaceVehicle BuildRaceVehicle(host::Scene& scene, const RaceVehicleSpec& spec);

// Height of the body's origin above the ground when the bike stands at rest on its springs.
float RideHeight(const VehicleTuning& tuning);

}  // namespace scenes

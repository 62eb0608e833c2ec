#pragma once
// The designer's numbers for Level1's six quad bikes, as read from assets/vehicles.toml: the
// wheels and body, the drive model, the computer driver and its route tracker, and the looks.
// Every vehicle starts from the [base] tuning; [player] and each [[opponents]] entry change only
// what they name, so the opponents can differ a little from each other.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "host/math/math.h"
#include "host/physics/suspension_spring.h"
#include "host/physics/wheel_friction_curve.h"
#include "scenes/models/rider_model.h"
#include "vehicle/car_ai_tuning.h"
#include "vehicle/car_tuning.h"
#include "vehicle/tracker_tuning.h"

namespace scenes {

struct WheelTuning {
  float mass = 10.0f;                   ///< kilograms
  float dampingRate = 0.25f;            ///< N·m per rad/s of spin
  float suspensionDistance = 0.2f;      ///< metres of travel
  float forceAppPointDistance = 0.2f;   ///< metres above the contact where tyre forces act
  float mountHeight = -0.12f;           ///< wheel centre at full compression, below the body's origin
  host::SuspensionSpring spring{20000.0f, 2000.0f, 0.5f};
  host::WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  host::WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float rearSidewaysStiffness = 1.2f;   ///< the wider rear tyres' sideways grip, times the front's
};

// The body's share of the [drive] data; the rest is the drive model's own CarTuning.
struct BodyTuning {
  float mass = 350.0f;       ///< bike and rider, kilograms
  float angularDrag = 0.05f;
};

// The built-in drive model of a quad bike, kept where the vehicle data names nothing.
vehicle::CarTuning QuadBikeDrive();

struct VehicleTuning {
  WheelTuning wheel;
  BodyTuning body;
  vehicle::CarTuning drive = QuadBikeDrive();
  vehicle::CarAITuning ai;
  vehicle::TrackerTuning tracker;
  std::array<glm::vec4, 2> paints{{{0.85f, 0.41f, 0.17f, 1}, {0.18f, 0.23f, 0.28f, 1}}};  ///< paint 1, paint 2
  RiderLook rider;
};

struct VehicleFleet {
  VehicleTuning vehicle1;                 ///< Dodge2
  VehicleTuning vehicle2;                 ///< Dodge
  std::array<VehicleTuning, 4> opponents; ///< DodgeOpponent .. DodgeOpponent4; paint 1 is theirs
};

// Both throw std::runtime_error naming the file or key when the data is unusable.
VehicleFleet LoadVehicleFleet(const std::filesystem::path& file);
VehicleFleet ParseVehicleFleet(std::string_view tomlText);

// Where the vehicles' data lives.
std::filesystem::path VehiclesFile();

}  // namespace scenes

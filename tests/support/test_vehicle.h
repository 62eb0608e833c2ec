#pragma once
// The test vehicle: a quad bike of about 350 kg with its rider, on four wheel colliders, tuned to
// drive well. Scene content copies this tuning. Also a flat floor to drive on and a driver
// component that feeds fixed inputs to the drive model every physics step.

#include <array>
#include <string>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene.h"
#include "host/math/math.h"

namespace host {
class Rigidbody;
class WheelCollider;
class WheelEffects;
}  // namespace host

namespace vehicle {
class CarController;
}

namespace testing_support {

// Calls Move with the same inputs every physics step, in place of the player or the computer.
class ScriptedDriver final : public host::Component {
  DL_COMPONENT(ScriptedDriver)
 public:
  float steering = 0.0f;
  float accel = 0.0f;
  float footbrake = 0.0f;  ///< -1..0, as the vertical axis gives it
  float handbrake = 0.0f;
  host::Ref<vehicle::CarController> car;
  void FixedUpdate() override;
};

struct TestVehicleOptions {
  std::string name = "Vehicle";
  std::string tag = "Untagged";
  host::Vec3 groundPoint{0, 0, 0};  ///< where the vehicle stands
  float yawDegrees = 0.0f;
  float topSpeedMph = 100.0f;
  bool withDriver = true;           ///< adds a ScriptedDriver
};

struct TestVehicle {
  host::SceneObject* root = nullptr;
  host::Rigidbody* body = nullptr;
  vehicle::CarController* car = nullptr;
  ScriptedDriver* driver = nullptr;
  std::array<host::WheelCollider*, 4> wheels{};   ///< FL, FR, RL, RR (the drive model's slots)
  std::array<host::WheelEffects*, 4> effects{};
  std::array<host::SceneObject*, 4> meshes{};

  host::Vec3 position() const;
  host::Vec3 velocity() const;
  float speedMph() const;
  float yawDegrees() const;
  void Drive(float steering, float accel, float footbrake = 0.0f, float handbrake = 0.0f);
};

// Height of the body's origin above the ground when the vehicle stands at rest.
inline constexpr float kTestVehicleRideHeight = 0.477f;

TestVehicle BuildTestVehicle(host::Scene& scene, const TestVehicleOptions& options = {});

// A static floor, its top face at y = 0, `size` metres square, centred on the origin.
host::SceneObject& BuildFlatGround(host::Scene& scene, float size = 4000.0f);

}  // namespace testing_support

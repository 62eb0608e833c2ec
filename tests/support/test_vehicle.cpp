#include "support/test_vehicle.h"

#include <cmath>

#include "host/core/scene_object.h"
#include "host/effects/wheel_effects.h"
#include "host/physics/box_collider.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "vehicle/car_controller.h"

namespace testing_support {

using host::Vec3;

namespace {

struct WheelPlace {
  const char* name;
  Vec3 mount;  // wheel centre at full compression, in the body's frame
};

// Front wheels first: the drive model steers slots 0 and 1 and handbrakes 2 and 3.
constexpr float kTrackHalf = 0.5f;
constexpr float kWheelbaseHalf = 0.62f;
constexpr float kMountHeight = -0.12f;
const std::array<WheelPlace, 4> kWheelPlaces{{
    {"WheelFL", {-kTrackHalf, kMountHeight, kWheelbaseHalf}},
    {"WheelFR", {kTrackHalf, kMountHeight, kWheelbaseHalf}},
    {"WheelRL", {-kTrackHalf, kMountHeight, -kWheelbaseHalf}},
    {"WheelRR", {kTrackHalf, kMountHeight, -kWheelbaseHalf}},
}};

// A quad tyre: small and light, a soft long-travel suspension, forces acting near the height of
// the centre of mass so hard cornering leans the bike little. The wider rear tyres grip a fifth
// better sideways, so full lock at speed carves a circle instead of spinning the bike round.
void TuneWheel(host::WheelCollider& wheel, bool rear) {
  wheel.radius = 0.3f;
  wheel.mass = 10.0f;
  wheel.wheelDampingRate = 0.25f;
  wheel.suspensionDistance = 0.2f;
  wheel.forceAppPointDistance = 0.2f;
  wheel.suspensionSpring = {20000.0f, 2000.0f, 0.5f};
  wheel.forwardFriction = {0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  wheel.sidewaysFriction = {0.2f, 1.0f, 0.5f, 0.75f, rear ? 1.2f : 1.0f};
}

void TuneDriveModel(vehicle::CarController& car, float topSpeedMph) {
  car.m_CarDriveType = vehicle::CarDriveType::FourWheelDrive;
  car.m_CentreOfMassOffset = {0.0f, -0.3f, 0.1f};  // low, and a little forward with the rider leaning in
  car.m_MaximumSteerAngle = 25.0f;
  car.m_SteerHelper = 0.7f;
  car.m_TractionControl = 1.0f;
  car.m_FullTorqueOverAllWheels = 2500.0f;
  car.m_ReverseTorque = 300.0f;
  car.m_Downforce = 10.0f;  // the level default of 100 suits a heavy car, not a light quad
  car.m_SpeedType = vehicle::SpeedType::MPH;
  car.m_Topspeed = topSpeedMph;
  car.m_RevRangeBoundary = 1.0f;
  car.m_SlipLimit = 0.3f;
  car.m_BrakeTorque = 250.0f;  // just under what the tyres hold: hard braking without locking
  car.advancedGears = true;
}

}  // namespace

void ScriptedDriver::FixedUpdate() {
  if (vehicle::CarController* c = car.Get()) c->Move(steering, accel, footbrake, handbrake);
}

TestVehicle BuildTestVehicle(host::Scene& scene, const TestVehicleOptions& options) {
  TestVehicle v;
  v.root = &scene.CreateObject(options.name);
  v.root->SetTag(options.tag);
  v.root->transform().SetPosition(options.groundPoint + Vec3(0, kTestVehicleRideHeight, 0));
  v.root->transform().SetRotation(host::math::Euler(0, options.yawDegrees, 0));

  v.body = &v.root->AddComponent<host::Rigidbody>();
  v.body->mass = 350.0f;
  v.body->angularDrag = 0.05f;
  auto& chassis = v.root->AddComponent<host::BoxCollider>();
  chassis.size = {1.0f, 0.4f, 1.7f};
  chassis.center = {0.0f, 0.05f, 0.0f};

  v.car = &v.root->AddComponent<vehicle::CarController>();
  TuneDriveModel(*v.car, options.topSpeedMph);
  for (size_t i = 0; i < 4; ++i) {
    host::SceneObject& wheelObject = scene.CreateObject(kWheelPlaces[i].name, &v.root->transform());
    wheelObject.transform().SetLocalPosition(kWheelPlaces[i].mount);
    v.wheels[i] = &wheelObject.AddComponent<host::WheelCollider>();
    TuneWheel(*v.wheels[i], i >= 2);
    v.effects[i] = &wheelObject.AddComponent<host::WheelEffects>();
    v.effects[i]->wheelRadius = v.wheels[i]->radius;
    v.meshes[i] = &scene.CreateObject(std::string(kWheelPlaces[i].name) + "Mesh", &v.root->transform());
    v.car->m_WheelColliders[i] = v.wheels[i];
    v.car->m_WheelEffects[i] = v.effects[i];
    v.car->m_WheelMeshes[i] = v.meshes[i];
  }
  if (options.withDriver) {
    v.driver = &v.root->AddComponent<ScriptedDriver>();
    v.driver->car = v.car;
  }
  return v;
}

host::SceneObject& BuildFlatGround(host::Scene& scene, float size) {
  host::SceneObject& ground = scene.CreateObject("Ground");
  ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
  ground.AddComponent<host::BoxCollider>().size = {size, 1.0f, size};
  return ground;
}

Vec3 TestVehicle::position() const { return root->transform().position(); }
Vec3 TestVehicle::velocity() const { return body->velocity(); }
float TestVehicle::speedMph() const { return host::math::Magnitude(velocity()) * 2.23693629f; }
float TestVehicle::yawDegrees() const { return root->transform().eulerAngles().y; }

void TestVehicle::Drive(float steering, float accel, float footbrake, float handbrake) {
  driver->steering = steering;
  driver->accel = accel;
  driver->footbrake = footbrake;
  driver->handbrake = handbrake;
}

}  // namespace testing_support

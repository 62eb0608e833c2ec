// One Level1 quad bike on flat ground: what is seen matches what drives.

#include "scenes/level1/race_vehicle.h"

#include <gtest/gtest.h>

#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "scenes/track/route_station.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"
#include "vehicle/car_controller.h"

namespace {

using host::Vec3;

// Builds a single player bike at the origin facing +z, without a circuit or paint, so that its
// height and tuning can be measured without the track's slopes.
class RaceVehicleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the scene is built, since the spec below points into `fleet_`.
    fleet_ = scenes::LoadVehicleFleet(scenes::VehiclesFile());
    engine_.Load("Flat", [this](host::Scene& scene) {
      testing_support::BuildFlatGround(scene);
      targets_ = &scene.CreateObject("Targets");
      slot_.position = {0, 0, 0};
      slot_.forward = {0, 0, 1};
      // The spec holds addresses of the slot, the tuning and the targets' transform. The first two
      // are fixture members, so they outlast the build.
      scenes::RaceVehicleSpec spec{.name = "Bike", .tag = "pick", .slot = &slot_, .tuning = &fleet_.vehicle1,
                                   .paint = nullptr, .splitPaintedParts = false, .player = true, .circuit = nullptr,
                                   .targets = &targets_->transform(), .autopilot = false};
      bike_ = scenes::BuildRaceVehicle(scene, spec);
    });
  }

  scenes::VehicleFleet fleet_;
  scenes::RouteStation slot_;
  testing_support::TestEngine engine_;
  host::SceneObject* targets_ = nullptr;
  scenes::RaceVehicle bike_;
};

TEST_F(RaceVehicleTest, StandsAtItsRideHeightWithTheTyresOnTheGround) {
  // Gives the suspension time to come to rest; heights read earlier could still be changing.
  engine_.Seconds(2.0f);
  const float rideHeight = scenes::RideHeight(fleet_.vehicle1);
  EXPECT_NEAR(bike_.root->transform().position().y, rideHeight, 0.02f) << "settled where the model was built for";
  for (const auto& wheel : bike_.car->m_WheelColliders) {
    EXPECT_TRUE(wheel->isGrounded());
    Vec3 centre;
    host::Quat turn;
    wheel->GetWorldPose(centre, turn);
    // A wheel centre one radius above ground at height 0 puts the tyre's lowest point on it. For a
    // radius of 0.3, the centre may lie between 0.28 and 0.32.
    EXPECT_NEAR(centre.y, wheel->radius, 0.02f) << "the visible tyre touches the ground";
  }
}

TEST_F(RaceVehicleTest, TheDriveModelTakesTheVehicleData) {
  // A copy of the loaded data, with the one field that changes at run time taken from the car, so
  // the whole struct can be compared at once.
  vehicle::CarTuning expected = fleet_.vehicle1.drive;
  expected.m_MaxHandbrakeTorque = bike_.car->m_MaxHandbrakeTorque;  // Start replaces it
  EXPECT_TRUE(bike_.car->tuning() == expected) << "every tunable of the data arrives";
  EXPECT_EQ(bike_.car->m_SpeedType, vehicle::SpeedType::KPH);
  EXPECT_EQ(bike_.car->m_CarDriveType, vehicle::CarDriveType::FourWheelDrive);
  EXPECT_FLOAT_EQ(bike_.body->mass, fleet_.vehicle1.body.mass);
}

}  // namespace

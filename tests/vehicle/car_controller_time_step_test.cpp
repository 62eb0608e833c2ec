// The drive model across physics step lengths: a paused game steps by 2e-7 s, slow motion by
// 0.0005 s, normal play by 0.02 s; long frames may bring 0.05 s steps.

#include "vehicle/car_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"

namespace {

using host::Time;
using host::Vec3;
using testing_support::TestVehicle;

constexpr float kNormalStep = 0.02f;
constexpr float kPauseStep = 2e-7f;
constexpr float kSlowStep = 0.0005f;

class CarTimeStepTest : public ::testing::Test {
 protected:
  void Build(float topSpeedMph = 30.0f) {
    engine_.Load("Steps", [&](host::Scene& s) {
      testing_support::BuildFlatGround(s);
      v = testing_support::BuildTestVehicle(s, {.topSpeedMph = topSpeedMph});
    });
    Normal(50);
  }
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
  }
  // Frames of exactly one physics step each.
  void StepsOf(float step, int count) {
    Time::SetFixedDeltaTime(step);
    engine_.Frames(count, step);
  }
  void Normal(int steps) { StepsOf(kNormalStep, steps); }

  TestVehicle v;
  testing_support::TestEngine engine_;
};

TEST_F(CarTimeStepTest, PauseStepsLeaveAParkedVehicleWhereItIs) {
  Build();
  Normal(100);
  const Vec3 start = v.position();
  Vec3 wheel;
  host::Quat spin;
  v.wheels[0]->GetWorldPose(wheel, spin);
  StepsOf(kPauseStep, 10000);
  EXPECT_LT(host::math::Distance(v.position(), start), 1e-3f);
  Vec3 wheelAfter;
  v.wheels[0]->GetWorldPose(wheelAfter, spin);
  EXPECT_LT(host::math::Distance(wheelAfter, wheel), 1e-3f);
  EXPECT_LT(host::math::Magnitude(v.velocity()), 1e-3f);
}

TEST_F(CarTimeStepTest, PauseStepsKeepADrivingVehiclesVelocityAndItDrivesOnAsBefore) {
  Build(30.0f);
  v.Drive(0.2f, 1);
  Normal(300);  // cruising at the cap, turning gently
  // The first paused step still applies what the last normal step left to the drive model (the
  // speed cap, the steering help for the last turn); the pause is measured from there.
  StepsOf(kPauseStep, 1);
  const Vec3 start = v.position();
  const Vec3 velocity = v.velocity();
  StepsOf(kPauseStep, 10000);
  const float paused = 10000 * kPauseStep;
  EXPECT_LT(host::math::Distance(v.velocity(), velocity), 0.01f * host::math::Magnitude(velocity));
  // It moves as its speed carries it over the paused time, within what single-precision
  // positions can resolve at steps of 2e-7 s (a few micrometres per step at this distance).
  const float moved = host::math::Distance(v.position(), start);
  EXPECT_NEAR(moved, host::math::Magnitude(velocity) * paused, 0.5f * host::math::Magnitude(velocity) * paused);
  EXPECT_GT(host::math::Dot(v.position() - start, velocity), 0.0f) << "onwards, not back";

  // Against a twin that never paused, after two more seconds of normal play.
  Normal(100);
  testing_support::TestEngine twinEngine;
  TestVehicle twin;
  twinEngine.Load("Twin", [&](host::Scene& s) {
    testing_support::BuildFlatGround(s);
    twin = testing_support::BuildTestVehicle(s, {.topSpeedMph = 30.0f});
  });
  Time::SetFixedDeltaTime(kNormalStep);
  twinEngine.Frames(50, kNormalStep);
  twin.Drive(0.2f, 1);
  twinEngine.Frames(400, kNormalStep);
  EXPECT_NEAR(v.car->CurrentSpeed(), twin.car->CurrentSpeed(), 0.01f * twin.car->CurrentSpeed());
  EXPECT_LT(host::math::Distance(v.position(), twin.position()), 0.1f);
}

// Both runs share their first three seconds at the normal step (up to speed, with the drive
// torque back at its ceiling: traction control moves it per step, so in slow motion it would
// otherwise settle forty times faster per second of game time); then one goes on at the normal
// step and the other in the level's slow motion, and after two seconds of game time both are
// in the same place.
TEST_F(CarTimeStepTest, SlowMotionFollowsTheNormalTrajectory) {
  const auto drive = [](testing_support::TestEngine& engine, TestVehicle& car, float timeScale, float step) {
    engine.Load("Run", [&](host::Scene& s) {
      testing_support::BuildFlatGround(s);
      car = testing_support::BuildTestVehicle(s, {.topSpeedMph = 60.0f});
    });
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(kNormalStep);
    car.Drive(0, 1);
    engine.Frames(150, kNormalStep);
    car.Drive(0.15f, 0.4f);  // a gentle bend with no wheel slipping: traction control stays put
    // The level's slow motion: time scale and physics step shrink together; frames stay 1/60 s.
    Time::SetTimeScale(timeScale);
    Time::SetFixedDeltaTime(step);
    const double start = Time::GameTime();
    while (Time::GameTime() - start < 2.0 - 1e-6) engine.Frames(1, 1.0f / 60.0f);
    Time::SetTimeScale(1.0f);
    return car.position();
  };
  testing_support::TestEngine normalEngine;
  TestVehicle normal;
  const Vec3 shared = [&] {
    testing_support::TestEngine e;
    TestVehicle probe;
    e.Load("Probe", [&](host::Scene& s) {
      testing_support::BuildFlatGround(s);
      probe = testing_support::BuildTestVehicle(s, {.topSpeedMph = 60.0f});
    });
    Time::SetFixedDeltaTime(kNormalStep);
    probe.Drive(0, 1);
    e.Frames(150, kNormalStep);
    return probe.position();
  }();
  const Vec3 normalEnd = drive(normalEngine, normal, 1.0f, kNormalStep);
  const float normalSpeed = normal.car->CurrentSpeed();

  testing_support::TestEngine slowEngine;
  TestVehicle slow;
  const Vec3 slowEnd = drive(slowEngine, slow, 0.025f, kSlowStep);
  const float travelled = host::math::Distance(normalEnd, shared);
  ASSERT_GT(travelled, 20.0f);
  EXPECT_LT(host::math::Distance(slowEnd, normalEnd), 0.05f * travelled);
  EXPECT_NEAR(slow.car->CurrentSpeed(), normalSpeed, 0.05f * normalSpeed);
  EXPECT_NEAR(host::math::DeltaAngle(slow.yawDegrees(), normal.yawDegrees()), 0.0f, 5.0f);
}

class CarAtLongSteps : public CarTimeStepTest, public ::testing::WithParamInterface<float> {};

TEST_P(CarAtLongSteps, DrivesToTheCapAndHoldsIt) {
  Build(60.0f);
  v.Drive(0, 1);
  const int steps = static_cast<int>(std::lround(15.0f / GetParam()));
  StepsOf(GetParam(), steps);
  EXPECT_NEAR(v.car->CurrentSpeed(), 60.0f, 1.0f);
  EXPECT_GT(v.root->transform().up().y, 0.99f);
  EXPECT_NEAR(v.position().x, 0.0f, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Steps, CarAtLongSteps, ::testing::Values(0.01f, 0.02f, 0.0333f, 0.05f));

}  // namespace

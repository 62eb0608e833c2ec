#include "vehicle/car_ai_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/math/noise.h"
#include "host/physics/box_collider.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "support/field_reader.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"
#include "vehicle/car_controller.h"
#include "support/listed_fields.h"

namespace {

using host::Vec3;
using testing_support::TestVehicle;
using vehicle::BrakeCondition;
using vehicle::CarAIControl;
namespace math = host::math;

constexpr float kStep = 0.02f;  // one frame is exactly one physics step
constexpr float kTop = 100.0f;  // the drive model's m_Topspeed in these tests

// GoogleTest appends the returned text to the test's name, so the names within one suite must be
// unique and hold only letters, digits and underscores.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& tested) {
  return tested.param.name;
}

// Groups one vehicle with its driver and target. The pointers refer to things created in the
// loaded scene and own nothing, so copies are cheap but must not be used once that scene is gone.
struct AiVehicle {
  TestVehicle v;
  CarAIControl* ai = nullptr;
  host::SceneObject* target = nullptr;
};

class CarAIControlTest : public ::testing::Test {
 protected:
  // A driver draws its noise offset from this shared source when it is constructed, so the seed
  // must be set before Build for the weave to repeat from run to run.
  void SetUp() override { math::Random::Shared().Seed(11); }

  // Vehicles stand on flat ground facing +z, each aiming at a target 20 m ahead that faces +z.
  void Build(const std::vector<Vec3>& places, float topSpeed = kTop) {
    // The vehicles are made inside the load callback, so they are in place before the first frame
    // runs. Topspeed, tag and driver choice come from the options; the scripted driver is left out
    // because it would also call Move and overwrite the AI's inputs.
    engine_.Load("AI", [&](host::Scene& scene) {
      testing_support::BuildFlatGround(scene);
      for (size_t i = 0; i < places.size(); ++i) {
        AiVehicle a;
        const std::string name = "Vehicle" + std::to_string(i + 1);
        a.v = testing_support::BuildTestVehicle(scene, {.name = name, .groundPoint = places[i],
                                                        .topSpeedMph = topSpeed, .withDriver = false});
        a.ai = &a.v.root->AddComponent<CarAIControl>();
        // With the accelerator noise off, the accelerator input can be compared with a plain
        // formula. The test of that noise turns it on again.
        a.ai->m_AccelWanderAmount = 0.0f;
        a.target = &scene.CreateObject(name + " Target");
        a.target->transform().SetPosition(places[i] + Vec3(0, 0.5f, 20));
        // SetTarget also switches driving on, so a test that wants an idle driver has to clear
        // m_Driving after Build.
        a.ai->SetTarget(&a.target->transform());
        cars_.push_back(a);
      }
    });
  }

  // Lets the vehicles settle on their wheels with no driver, then hands them to the AI.
  void SettleThenDrive() {
    // Twenty-five steps are half a second of settling. Poses should be read after this call, since
    // the body drops onto its springs here and a target placed earlier would be off by that
    // movement.
    for (AiVehicle& a : cars_) a.ai->SetEnabled(false);
    engine_.Frames(25, kStep);
    for (AiVehicle& a : cars_) a.ai->SetEnabled(true);
  }

  void Step(int steps = 1) { engine_.Frames(steps, kStep); }

  testing_support::TestEngine engine_;
  // Holds the vehicles in the order of the places given to Build; the contact tests rely on index
  // 0 being the one behind.
  std::vector<AiVehicle> cars_;
};

// --- not driving -------------------------------------------------------------------------------

struct IdleCase {
  // Either missing condition alone must be enough to keep the driver idle, so the cases take away
  // driving, the target, and then both.
  const char* name;
  bool driving;
  bool withTarget;
};

class CarAIControlIdleTest : public CarAIControlTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(CarAIControlIdleTest, StandsOnFootbrakeAndHandbrakeWithoutSteering) {
  Build({{0, 0, 0}});
  CarAIControl& ai = *cars_[0].ai;
  ai.m_Driving = GetParam().driving;
  if (!GetParam().withTarget) ai.m_Target = nullptr;
  // The value is only a marker. Since steer is static, an idle driver that still published its
  // steering would replace 0.25, and the last check would see it.
  CarAIControl::steer = 0.25f;

  Step(3);

  const vehicle::CarController& car = *cars_[0].v.car;
  EXPECT_EQ(car.CurrentSteerAngle(), 0.0f);
  EXPECT_EQ(car.AccelInput(), 0.0f);
  EXPECT_EQ(car.BrakeInput(), 1.0f);
  // Slots 2 and 3 are the rear wheels. The handbrake is what puts the largest float there; a full
  // footbrake alone gives a far smaller torque, so this check tells the two apart.
  for (int rear : {2, 3}) EXPECT_EQ(cars_[0].v.wheels[rear]->brakeTorque, std::numeric_limits<float>::max());
  EXPECT_EQ(CarAIControl::steer, 0.25f) << "a driver that does not drive publishes nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, CarAIControlIdleTest,
                         ::testing::Values(IdleCase{"NotDriving", false, true}, IdleCase{"NoTarget", true, false},
                                           IdleCase{"Neither", false, false}),
                         CaseName<IdleCase>);

TEST_F(CarAIControlTest, SetTargetAimsAndStartsDriving) {
  Build({{0, 0, 0}});
  CarAIControl& ai = *cars_[0].ai;
  // Driving is turned off first because Build has already called SetTarget once; otherwise the
  // check would pass even if this second call left the flag alone.
  ai.m_Driving = false;
  host::SceneObject& other = engine_.scene().CreateObject("Other Target");

  ai.SetTarget(&other.transform());

  EXPECT_TRUE(ai.m_Driving);
  EXPECT_EQ(ai.m_Target.Get(), &other.transform());
}

// --- steering ----------------------------------------------------------------------------------

struct BehindCase {
  const char* name;
  float sideways;        // metres to the right of the line straight behind
  float expectedSteer;   // 0 means "either full lock"
};

class CarAIControlBehindTest : public CarAIControlTest, public ::testing::WithParamInterface<BehindCase> {};

// A point 1 m to the side and 20 m behind has a bearing of about 177 degrees, far beyond what the
// steering can follow, so the result is clamped to exactly 1 or -1 and can be compared without a
// tolerance. Straight behind, the bearing is 180 degrees with a sign that depends on tiny
// rounding, so either lock is accepted.
TEST_P(CarAIControlBehindTest, TargetBehindSaturatesSteering) {
  Build({{0, 0, 0}});
  AiVehicle& a = cars_[0];
  // The weave shifts the aim sideways by metres, which could carry a target only 1 m off the
  // centre line over to the other side and flip the expected lock.
  a.ai->m_LateralWanderDistance = 0.0f;
  SettleThenDrive();
  const Vec3 behind = a.v.root->transform().TransformPoint({GetParam().sideways, 0.0f, -20.0f});
  a.target->transform().SetPosition(behind);

  Step();

  const float maxSteer = a.v.car->m_MaximumSteerAngle;
  if (GetParam().expectedSteer == 0.0f) {
    EXPECT_EQ(std::fabs(CarAIControl::steer), 1.0f);
    EXPECT_EQ(std::fabs(a.v.car->CurrentSteerAngle()), maxSteer);
  } else {
    EXPECT_EQ(CarAIControl::steer, GetParam().expectedSteer);
    EXPECT_EQ(a.v.car->CurrentSteerAngle(), GetParam().expectedSteer * maxSteer);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CarAIControlBehindTest,
                         ::testing::Values(BehindCase{"DeadBehind", 0.0f, 0.0f}, BehindCase{"BehindLeft", -1.0f, -1.0f},
                                           BehindCase{"BehindRight", 1.0f, 1.0f}),
                         CaseName<BehindCase>);

// With the target 4 m right and 30 m ahead, the bearing is atan2(4, 30), about 7.6 degrees, and
// the steering is that angle times the sensitivity.
TEST_F(CarAIControlTest, SteersByBearingTimesSensitivity) {
  Build({{0, 0, 0}});
  AiVehicle& a = cars_[0];
  a.ai->m_LateralWanderDistance = 0.0f;
  SettleThenDrive();
  const host::Transform& body = a.v.root->transform();
  a.target->transform().SetPosition(body.TransformPoint({4.0f, 0.0f, 30.0f}));
  // Computed before the step, because the driver steers by the pose the body has when the step
  // begins, and body refers to the live transform that the step then moves.
  const Vec3 local = body.InverseTransformPoint(a.target->transform().position());
  const float expected = std::atan2(local.x, local.z) * math::kRad2Deg * a.ai->m_SteerSensitivity;

  Step();

  EXPECT_NEAR(CarAIControl::steer, expected, 1e-3f);
  EXPECT_GT(CarAIControl::steer, 0.0f) << "a target to the right steers right";
}

// --- caution -----------------------------------------------------------------------------------

// With a small accelerator sensitivity and the vehicle at rest, the accelerator input reads the
// desired speed directly: accel = desired mph x sensitivity.
struct CautionCase {
  const char* name;
  BrakeCondition condition;
  float targetDistance;  // metres straight ahead
  float targetYaw;       // degrees the target's heading turns away from the vehicle's
  float desiredShare;    // expected desired speed as a share of the top speed
};

class CarAIControlCautionTest : public CarAIControlTest, public ::testing::WithParamInterface<CautionCase> {};

// Desired speed slides from the top speed down to its cautious share as caution grows. A target
// turned 25 degrees out of a maximum of 50 gives half caution, and halfway between 100 and 5 mph
// is 52.5 mph, a share of 0.525. The 80 degree cases under the other two conditions show that the
// turn is then ignored.
TEST_P(CarAIControlCautionTest, DesiredSpeedFollowsTheBrakeCondition) {
  const CautionCase& c = GetParam();
  Build({{0, 0, 0}});
  AiVehicle& a = cars_[0];
  a.ai->m_BrakeCondition = c.condition;
  // This keeps the input well below its limit of 1: wanting 100 mph from rest gives 0.1 and
  // wanting 5 mph gives 0.005. A larger sensitivity would clamp both and hide the desired speed.
  a.ai->m_AccelSensitivity = 0.001f;
  SettleThenDrive();
  const host::Transform& body = a.v.root->transform();
  // The yaw is applied on top of the body's own rotation, so the angle between the two headings is
  // the case's value even if settling has turned the body slightly.
  a.target->transform().SetPositionAndRotation(body.TransformPoint({0.0f, 0.0f, c.targetDistance}),
                                               body.rotation() * math::Euler(0.0f, c.targetYaw, 0.0f));

  Step();

  const float speed = a.v.car->CurrentSpeed();  // a creep at most, after one step from rest
  // At this sensitivity the tolerance of 0.002 stands for 2 mph, while the closest expected speeds
  // lie 47.5 mph apart.
  EXPECT_NEAR(a.v.car->AccelInput(), (c.desiredShare * kTop - speed) * 0.001f, 2e-3f);
}

// Full caution leaves m_CautiousSpeedFactor (0.05) of the top speed; half caution 0.525.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarAIControlCautionTest,
    ::testing::Values(CautionCase{"NeverBrake", BrakeCondition::NeverBrake, 10.0f, 80.0f, 1.0f},
                      CautionCase{"DistanceHalfway", BrakeCondition::TargetDistance, 50.0f, 0.0f, 0.525f},
                      CautionCase{"DistanceBeyondMax", BrakeCondition::TargetDistance, 150.0f, 0.0f, 1.0f},
                      CautionCase{"DistanceTurnIgnored", BrakeCondition::TargetDistance, 150.0f, 80.0f, 1.0f},
                      CautionCase{"DirectionAligned", BrakeCondition::TargetDirectionDifference, 10.0f, 0.0f, 1.0f},
                      CautionCase{"DirectionHalfway", BrakeCondition::TargetDirectionDifference, 10.0f, 25.0f, 0.525f},
                      CautionCase{"DirectionBeyondMax", BrakeCondition::TargetDirectionDifference, 10.0f, 80.0f, 0.05f}),
    CaseName<CautionCase>);

// The body faces +z and the target runs along +z, while the body slides sideways along +x.
struct HeadingCase {
  const char* name;
  float slideSpeed;  // metres per second, against the threshold 0.1 x kTop = 10
  bool accelerates;
};

class CarAIControlHeadingTest : public CarAIControlTest, public ::testing::WithParamInterface<HeadingCase> {};

// Below the threshold the driver compares the target's heading with where the body faces, a
// difference of 0 degrees; above it, with where the body travels, a difference of 90 degrees. That
// is past the 50 degree maximum, so 5 mph is wanted while sliding at 11 m/s, about 25 mph, and the
// driver brakes.
TEST_P(CarAIControlHeadingTest, TravelDirectionTakesOverAboveATenthOfTopSpeed) {
  Build({{0, 0, 0}});
  AiVehicle& a = cars_[0];
  a.ai->m_BrakeCondition = BrakeCondition::TargetDirectionDifference;
  SettleThenDrive();
  a.target->transform().SetRotation(a.v.root->transform().rotation());
  a.v.body->SetVelocity(a.v.root->transform().right() * GetParam().slideSpeed);
  // Spin adds caution of its own, so any left over from settling is removed to leave the slide as
  // the only cause.
  a.v.body->SetAngularVelocity(math::kZero);

  Step();

  if (GetParam().accelerates) {
    // Facing along the target: no caution, so full throttle towards the top speed.
    EXPECT_EQ(a.v.car->AccelInput(), 1.0f);
    EXPECT_EQ(a.v.car->BrakeInput(), 0.0f);
  } else {
    // Travelling at 90 degrees to the target: full caution, 5 mph wanted, so full brake.
    EXPECT_EQ(a.v.car->AccelInput(), 0.0f);
    EXPECT_EQ(a.v.car->BrakeInput(), 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CarAIControlHeadingTest,
                         ::testing::Values(HeadingCase{"BelowTenth", 9.0f, true}, HeadingCase{"AboveTenth", 11.0f, false}),
                         CaseName<HeadingCase>);

// The spin set below is about 1.87 rad/s, which counts as 56 degrees, above the 50 that bring full
// caution. The extra 0.2 rad/s leaves a margin of 6 degrees. The target is lined up with the body,
// so the caution can come only from the spin.
TEST_F(CarAIControlTest, SpinningMakesTheDriverCautious) {
  Build({{0, 0, 0}});
  AiVehicle& a = cars_[0];
  a.ai->m_BrakeCondition = BrakeCondition::TargetDirectionDifference;
  a.ai->m_AccelSensitivity = 0.001f;
  SettleThenDrive();
  a.target->transform().SetRotation(a.v.root->transform().rotation());
  // 50 degrees of spin measure at 30 degrees per rad/s: full caution.
  a.v.body->SetAngularVelocity({0.0f, 50.0f / 30.0f + 0.2f, 0.0f});

  Step();

  EXPECT_NEAR(a.v.car->AccelInput(), 0.05f * kTop * 0.001f, 2e-3f);
}

// --- noise -------------------------------------------------------------------------------------

TEST_F(CarAIControlTest, EachDriverDrawsItsOwnNoiseOffsetFromTheSeededSource) {
  math::Random::Shared().Seed(3);
  CarAIControl first, second;
  // Seeding again with the same number replays the sequence, so this third driver must get the
  // first one's offset, while the second took the next value in the sequence.
  math::Random::Shared().Seed(3);
  CarAIControl again;

  EXPECT_GE(first.RandomPerlin(), 0.0f);
  EXPECT_LT(first.RandomPerlin(), 100.0f);
  EXPECT_NE(first.RandomPerlin(), second.RandomPerlin());
  EXPECT_EQ(first.RandomPerlin(), again.RandomPerlin());
}

// An amount of 0.4 lets the noise take away at most 40 percent, so the input stays between 0.6 and
// 1 times the clean value: from rest, between 0.06 and 0.1.
TEST_F(CarAIControlTest, AccelNoiseScalesTheInputBetweenOneLessTheAmountAndOne) {
  Build({{0, 0, 0}});
  AiVehicle& a = cars_[0];
  a.ai->m_BrakeCondition = BrakeCondition::NeverBrake;
  a.ai->m_AccelSensitivity = 0.001f;
  a.ai->m_AccelWanderAmount = 0.4f;
  a.ai->m_AccelWanderSpeed = 0.5f;
  SettleThenDrive();

  for (int i = 0; i < 50; ++i) {
    Step();
    // The speed is read after the step but the driver used the one before it. The tolerance of
    // 0.002, worth 2 mph here, covers what one step can change.
    const float clean = (kTop - a.v.car->CurrentSpeed()) * 0.001f;
    EXPECT_GE(a.v.car->AccelInput(), 0.6f * clean - 2e-3f);
    EXPECT_LE(a.v.car->AccelInput(), clean + 2e-3f);
  }
}

TEST_F(CarAIControlTest, AimWeavesSmoothlyWithinTheWanderDistance) {
  Build({{0, 0, 0}});
  AiVehicle& a = cars_[0];
  a.ai->m_LateralWanderSpeed = 0.5f;
  a.ai->m_AccelSensitivity = 0.0f;  // stand still: only the aim moves
  SettleThenDrive();
  // The widest aim is 3 m to the side of a target 20 m away, a bearing of about 8.5 degrees,
  // turned into steering by the sensitivity.
  const float widest = std::atan2(3.0f, 20.0f) * math::kRad2Deg * a.ai->m_SteerSensitivity;

  // Not-a-number marks that there is no earlier sample, so the first step is not compared with a
  // made-up value.
  float previous = std::numeric_limits<float>::quiet_NaN();
  float lowest = 1.0f, highest = -1.0f;
  // Ten seconds of driving give the slow noise time to move the aim by a visible amount; a much
  // shorter run could fail the last check although the weave works.
  for (int i = 0; i < 500; ++i) {
    Step();
    const float s = CarAIControl::steer;
    lowest = std::min(lowest, s);
    highest = std::max(highest, s);
    if (!std::isnan(previous)) {
      EXPECT_LT(std::fabs(s - previous), 0.01f) << "the weave is smooth";
    }
    previous = s;
  }
  EXPECT_GE(lowest, -widest - 0.01f);
  EXPECT_LE(highest, widest + 0.01f);
  EXPECT_GT(highest - lowest, 0.05f) << "the aim does weave";
}

// --- stopping ----------------------------------------------------------------------------------

TEST_F(CarAIControlTest, StopsDrivingOnceTheTargetIsReached) {
  Build({{0, 0, 0}});
  AiVehicle& a = cars_[0];
  a.ai->m_StopWhenTargetReached = true;
  a.ai->m_LateralWanderDistance = 0.0f;
  SettleThenDrive();
  const host::Transform& body = a.v.root->transform();
  a.target->transform().SetPosition(body.TransformPoint({0.0f, 0.0f, 3.0f}));

  Step();
  EXPECT_TRUE(a.ai->m_Driving) << "3 m is beyond the 2 m threshold";

  // The point is worked out again from the body's present pose, so the distance is 1.5 m even if
  // the vehicle crept during the previous step.
  a.target->transform().SetPosition(body.TransformPoint({0.0f, 0.0f, 1.5f}));
  Step();
  EXPECT_FALSE(a.ai->m_Driving);
  // The footbrake of an idle driver comes from a step that begins with m_Driving already false, so
  // one more step has to run before the brake is read.
  Step();
  EXPECT_EQ(a.v.car->BrakeInput(), 1.0f);
}

// --- contact ----------------------------------------------------------------------------------

// Vehicle 1 drives from behind into vehicle 2, which creeps ahead a little to its right.
class CarAIControlContactTest : public CarAIControlTest {
 protected:
  // The base set-up runs first because its seed must be in place before Build constructs the
  // drivers.
  void SetUp() override {
    CarAIControlTest::SetUp();
    Build({{0, 0, 0}, {0.3f, 0, 3.0f}});
    for (AiVehicle& a : cars_) {
      a.ai->m_BrakeCondition = BrakeCondition::NeverBrake;
      // The sideways offsets of -3 and 3 expected after a contact have this size.
      a.ai->m_LateralWanderDistance = 3.0f;
    }
    // From rest this gives an input of 0.5 for 100 mph and 0.25 for 50 mph. Both are below the
    // limit of 1, so the halved desire after a contact shows in the input.
    behind().ai->m_AccelSensitivity = 0.005f;
    ahead().v.car->m_Topspeed = 3.0f;  // creeps at walking pace
    ahead().ai->m_AccelSensitivity = 0.1f;
    SettleThenDrive();
  }

  AiVehicle& behind() { return cars_[0]; }
  AiVehicle& ahead() { return cars_[1]; }

  // Runs until the vehicle behind reports its first contact; false if none comes.
  bool DriveIntoContact() {
    // Allows four seconds. The avoidance time starts at zero, so the first positive value marks
    // the first contact. Returning straight after that step lets the caller work out expected
    // values before the drivers act on the contact.
    for (int i = 0; i < 200; ++i) {
      Step();
      if (behind().ai->AvoidOtherCarTime() > 0.0f) return true;
    }
    return false;
  }

  // The steering the driver should give for its target shifted `offset` metres to its right.
  static float SteeringFor(const AiVehicle& a, float offset) {
    // Repeats the driver's steering rule for an aim moved along the target's own right, clamped to
    // full lock. Call it before Step, since it reads the present pose.
    const host::Transform& aim = a.target->transform();
    const Vec3 local = a.v.root->transform().InverseTransformPoint(aim.position() + aim.right() * offset);
    return std::clamp(std::atan2(local.x, local.z) * math::kRad2Deg * a.ai->m_SteerSensitivity, -1.0f, 1.0f);
  }
  static float Accel(const AiVehicle& a, float desiredMph) {
    // The lower limit covers a vehicle already faster than it wants to be: the accelerator is then
    // 0, and slowing down is left to the footbrake.
    return std::clamp((desiredMph - a.v.car->CurrentSpeed()) * a.ai->m_AccelSensitivity, 0.0f, 1.0f);
  }
};

TEST_F(CarAIControlContactTest, TheOneBehindHalvesItsSpeedAndBothSwerveApart) {
  ASSERT_TRUE(DriveIntoContact());

  // Each contact sets the end of the avoidance to one second after the present game time.
  EXPECT_NEAR(behind().ai->AvoidOtherCarTime(), host::Time::GameTime() + 1.0, 1e-4);
  EXPECT_EQ(behind().ai->AvoidOtherCarSlowdown(), 0.5f);
  // Only the vehicle that has the other one in front slows down; the one ahead keeps its factor of
  // 1, so it can pull away.
  EXPECT_EQ(ahead().ai->AvoidOtherCarSlowdown(), 1.0f);
  // The other one is to the right of the one behind, and to the left of the one ahead.
  EXPECT_EQ(behind().ai->AvoidPathOffset(), -3.0f);
  EXPECT_EQ(ahead().ai->AvoidPathOffset(), 3.0f);

  // The drivers read the poses and speeds the vehicles have before the next step.
  const float behindAccel = Accel(behind(), 0.5f * kTop);
  const float aheadAccel = Accel(ahead(), 3.0f);
  // The expected steering has no weave term although the wander distance is 3 m: while avoiding,
  // the fixed offset takes the weave's place.
  const float behindSteer = SteeringFor(behind(), -3.0f);
  const float aheadSteer = SteeringFor(ahead(), 3.0f);
  Step();
  EXPECT_NEAR(behind().v.car->AccelInput(), behindAccel, 1e-3f);
  EXPECT_NEAR(ahead().v.car->AccelInput(), aheadAccel, 1e-3f);
  // Full lock is 25 degrees, so dividing by it turns the wheel angle back into the -1 to 1
  // steering. The static steer would not do, as both drivers publish to it.
  EXPECT_NEAR(behind().v.car->CurrentSteerAngle() / 25.0f, behindSteer, 1e-3f);
  EXPECT_NEAR(ahead().v.car->CurrentSteerAngle() / 25.0f, aheadSteer, 1e-3f);
  EXPECT_LT(behindSteer, 0.0f) << "the one behind swerves left";
  EXPECT_GT(aheadSteer, 0.0f) << "the one ahead swerves right";
}

TEST_F(CarAIControlContactTest, AvoidanceLastsOneSecondAfterTheLastContact) {
  ASSERT_TRUE(DriveIntoContact());

  // While the window is open the one behind wants half speed; the window moves on with every
  // step of contact and closes one second after the last.
  double lastContact = 0.0;
  bool closed = false;
  for (int i = 0; i < 400; ++i) {
    const float before = behind().ai->AvoidOtherCarTime();
    // Both candidates are taken before the step, from the speed the driver will read, because only
    // after the step is it known which side of the window the step fell on.
    const float halfDesire = Accel(behind(), 0.5f * kTop);
    const float fullDesire = Accel(behind(), kTop);
    Step();
    const float until = behind().ai->AvoidOtherCarTime();
    // The end time moves only when a contact is reported, so a change means that this step had
    // one.
    if (until != before) lastContact = host::Time::GameTime();
    // Steps within 0.02 s of the end are left unchecked, since rounding could put them on either
    // side. With an end at 5.00, half speed is checked before 4.98 and full speed after 5.02.
    if (host::Time::GameTime() < until - kStep) {
      EXPECT_NEAR(behind().v.car->AccelInput(), halfDesire, 1e-3f);
    } else if (host::Time::GameTime() > until + kStep) {
      closed = true;
      EXPECT_NEAR(behind().v.car->AccelInput(), fullDesire, 1e-3f);
      EXPECT_NEAR(until, lastContact + 1.0, 1e-4);
    }
  }
  EXPECT_TRUE(closed) << "the one behind got past and drives on at full desire";
}

struct OtherBodyCase {
  const char* name;
  bool moving;     // has a rigid body
  bool withDriver; // carries a CarAIControl
  bool avoids;
};

class CarAIControlOtherBodyTest : public CarAIControlTest, public ::testing::WithParamInterface<OtherBodyCase> {};

// The same block is tried as a fixed wall, as a loose body and as a body carrying a driver
// component; only the last may start an avoidance.
TEST_P(CarAIControlOtherBodyTest, OnlyVehiclesWithADriverAreAvoided) {
  const OtherBodyCase& c = GetParam();
  Build({{0, 0, 0}});
  host::SceneObject& block = engine_.scene().CreateObject("Block");
  block.transform().SetPosition({0.0f, 0.5f, 4.0f});
  block.AddComponent<host::BoxCollider>().size = {2.0f, 1.0f, 1.0f};
  if (c.moving) block.AddComponent<host::Rigidbody>().mass = 2000.0f;
  // The component is what marks the block as a vehicle. It stays disabled so that it does not try
  // to drive, and SettleThenDrive does not enable it because the block is not in cars_.
  if (c.withDriver) block.AddComponent<CarAIControl>().SetEnabled(false);
  cars_[0].ai->m_AccelSensitivity = 0.005f;
  cars_[0].ai->m_BrakeCondition = BrakeCondition::NeverBrake;
  SettleThenDrive();

  float reached = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Step();
    // The farthest point is kept, since the vehicle may bounce back from the block before the run
    // ends.
    reached = std::max(reached, cars_[0].v.root->transform().position().z);
  }

  // Without this check the cases that expect no avoidance would also pass if the vehicle had never
  // come near the block.
  EXPECT_GT(reached, 1.5f) << "the vehicle drove up to the block";
  EXPECT_EQ(cars_[0].ai->AvoidOtherCarTime() > 0.0f, c.avoids);
}

INSTANTIATE_TEST_SUITE_P(Cases, CarAIControlOtherBodyTest,
                         ::testing::Values(OtherBodyCase{"StaticWall", false, false, false},
                                           OtherBodyCase{"LooseCrate", true, false, false},
                                           OtherBodyCase{"ParkedVehicle", true, true, true}),
                         CaseName<OtherBodyCase>);

// --- description -------------------------------------------------------------------------------

TEST_F(CarAIControlTest, DescribesEveryField) {
  Build({{0, 0, 0}});
  const vehicle::CarAIControl& ai = *cars_[0].ai;
  const testing_support::FieldReader fields(ai);
  vehicle::CarAITuning::ForEachTunable(ai, [&](std::string_view name, std::string_view, const auto& value) {
    EXPECT_EQ(fields.Number(name), static_cast<double>(value)) << name;
  });
  testing_support::ExpectDescribesItsFieldList(ai);
  EXPECT_EQ(fields.Number("m_BrakeCondition"), 2.0);
  EXPECT_EQ(fields.Number("m_CautiousMaxAngle"), 50.0);
}

}  // namespace

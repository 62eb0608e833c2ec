// The drive model's rules, one Move at a time: the vehicle stands settled on flat ground and
// each case sets the body's velocity (and, where it matters, the wheels' contact) by hand before
// calling Move, then reads what Move wrote into the wheels and the controller.

#include "vehicle/car_controller.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "host/core/scene_object.h"
#include "host/effects/wheel_effects.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "support/field_reader.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"
#include "support/listed_fields.h"

namespace {

using host::Vec3;
using testing_support::FieldReader;
using testing_support::TestEngine;
using testing_support::TestVehicle;
using vehicle::CarController;
using vehicle::CarDriveType;
using vehicle::SpeedType;

constexpr float kMphPerMetrePerSecond = 2.23693629f;
constexpr float kFloatMax = std::numeric_limits<float>::max();
// Written into the wheels before a Move, so that a wheel still holding it afterwards shows that no
// rule touched its brake, as opposed to a rule writing 0.
constexpr float kUntouched = 7.0f;  // a brake torque no rule writes

// Works on single calls: after Build no further frame runs, so velocities and contacts set by hand
// stay as they are until Move reads them. Reading the wheels straight after Move shows what its
// rules wrote, before the physics can act on it.
class CarRulesTest : public ::testing::Test {
 protected:
  // Builds the vehicle, lets `configure` set the level values before scene start, and settles it.
  void Build(const std::function<void(CarController&)>& configure = {}) {
    // The configure function runs inside the load callback, before scene start, because the
    // controller derives its starting torque from the tuning there; a later change to the traction
    // control would not move that start. Calling Build again loads a new scene and replaces the
    // pointers in v.
    engine_.Load("Rules", [&](host::Scene& s) {
      testing_support::BuildFlatGround(s);
      v = testing_support::BuildTestVehicle(s, {.topSpeedMph = 60.0f, .withDriver = false});
      v.car->m_TractionControl = 0.0f;  // the current torque then starts at its ceiling
      if (configure) configure(*v.car);
    });
    engine_.Frames(60, 0.02f);
  }
  void SetUp() override { Build(); }

  CarController& car() { return *v.car; }
  host::WheelCollider& wheel(int slot) { return *v.wheels[static_cast<size_t>(slot)]; }

  // Sets the body moving at `mph` along a direction in the vehicle's own frame.
  void MovingAt(Vec3 localDirection, float mph) {
    // The direction is normalised, so its length does not matter and mph alone sets the speed: 20
    // mph becomes about 8.94 m/s. With 0 mph the body is at rest, whatever the direction.
    const Vec3 world = v.root->transform().TransformDirection(host::math::Normalized(localDirection));
    v.body->SetVelocity(world * (mph / kMphPerMetrePerSecond));
  }
  void MarkBrakes() {
    for (auto* w : v.wheels) w->brakeTorque = kUntouched;
  }
  // Gives every wheel a ground contact with these forward slips, as the physics would report.
  void Slips(std::array<float, 4> forward, std::array<float, 4> sideways = {}) {
    // Overwrites the contact state directly. The next physics step would replace it, so tests that
    // depend on slips set them again rather than running frames. Sideways slips default to zero.
    for (size_t i = 0; i < 4; ++i) {
      host::WheelState& s = v.wheels[i]->state();
      s.grounded = true;
      s.hit.normal = host::math::kUp;
      s.hit.forwardSlip = forward[i];
      s.hit.sidewaysSlip = sideways[i];
    }
  }
  // Reads internal state by the name under which the controller describes it; flags come back as 0
  // or 1. A misspelt name has no value to return and fails the test.
  double Field(const char* name) { return FieldReader(car()).Number(name).value(); }

  TestVehicle v;

 private:
  TestEngine engine_;
};

// --- clamping -------------------------------------------------------------------------------

struct ClampCase {
  // Inputs go beyond their ranges on purpose. The footbrake is given as -1 to 0, while the
  // brakeInput expected from the controller is its positive size, so -4 is reported as 1.
  const char* name;
  float steering, accel, footbrake;
  float steerAngle, accelInput, brakeInput, motorTorque;
};

class CarClampTest : public CarRulesTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(CarClampTest, OutOfRangeInputsAreClamped) {
  const ClampCase& c = GetParam();
  MovingAt({0, 0, 1}, 20.0f);  // rolling forward: the footbrake only brakes
  car().Move(c.steering, c.accel, c.footbrake, 0.0f);
  EXPECT_FLOAT_EQ(car().CurrentSteerAngle(), c.steerAngle);
  EXPECT_FLOAT_EQ(wheel(0).steerAngle, c.steerAngle);
  EXPECT_FLOAT_EQ(wheel(1).steerAngle, c.steerAngle);
  EXPECT_FLOAT_EQ(wheel(2).steerAngle, 0.0f) << "rear wheels never steer";
  EXPECT_FLOAT_EQ(car().AccelInput(), c.accelInput);
  EXPECT_FLOAT_EQ(car().BrakeInput(), c.brakeInput);
  // The vehicle drives all four wheels, so each gets 2500 / 4 = 625 at full throttle. Traction
  // control is off in this fixture, which keeps the torque at that ceiling.
  for (int slot = 0; slot < 4; ++slot) EXPECT_FLOAT_EQ(wheel(slot).motorTorque, c.motorTorque);
  EXPECT_FLOAT_EQ(wheel(0).brakeTorque, 250.0f * c.brakeInput);
}

// Full steer is 25 degrees; full throttle gives a quarter of 2500 N m to each wheel.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CarClampTest,
    ::testing::Values(ClampCase{"SteeringTwoIsFullRight", 2.0f, 0.0f, 0.0f, 25.0f, 0.0f, 0.0f, 0.0f},
                      ClampCase{"SteeringMinusTwoIsFullLeft", -2.0f, 0.0f, 0.0f, -25.0f, 0.0f, 0.0f, 0.0f},
                      ClampCase{"HalfSteering", 0.5f, 0.0f, 0.0f, 12.5f, 0.0f, 0.0f, 0.0f},
                      ClampCase{"NegativeAcceleratorGivesNoDrive", 0.0f, -0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                      ClampCase{"AcceleratorAboveOneIsFull", 0.0f, 3.0f, 0.0f, 0.0f, 1.0f, 0.0f, 625.0f},
                      ClampCase{"FootbrakeBelowMinusOneIsFull", 0.0f, 0.0f, -4.0f, 0.0f, 0.0f, 1.0f, 0.0f},
                      ClampCase{"PositiveFootbrakeIsNone", 0.0f, 0.0f, 0.7f, 0.0f, 0.0f, 0.0f, 0.0f}),
    [](const auto& row) { return row.param.name; });

TEST_F(CarRulesTest, HandbrakeLocksOnlyTheRearWheelsAndOnlyWhileApplied) {
  MovingAt({0, 0, 1}, 20.0f);
  MarkBrakes();
  // The handbrake of 2 must be clamped before it scales the largest float; doubling that value
  // would overflow to infinity, which the equality checks would catch.
  car().Move(0, 0.5f, 0, 2.0f);
  EXPECT_FLOAT_EQ(wheel(2).brakeTorque, kFloatMax);
  EXPECT_FLOAT_EQ(wheel(3).brakeTorque, kFloatMax);
  EXPECT_FLOAT_EQ(wheel(0).brakeTorque, 0.0f) << "the footbrake rule released the front";
  MarkBrakes();
  car().Move(0, 0, 0, 0.0f);
  EXPECT_FLOAT_EQ(wheel(2).brakeTorque, 0.0f) << "released by the footbrake rule, not the handbrake";
  // In the previous Move the footbrake rule wrote 0 and so hid whether the handbrake rule had
  // written anything. Sideways travel keeps that rule quiet, and the marker shows that a handbrake
  // of 0 writes nothing.
  MovingAt({1, 0, 0}, 20.0f);  // sliding sideways: no footbrake rule writes either
  MarkBrakes();
  car().Move(0, 0, 0, 0.0f);
  EXPECT_FLOAT_EQ(wheel(2).brakeTorque, kUntouched);
}

// --- reverse (advanced gears) ------------------------------------------------------------------

TEST_F(CarRulesTest, ReverseIsDecidedOncePerFootbrakePress) {
  // The first Move of a press decides between braking and reversing and sets reverseChecked; later
  // Moves of the same press keep that decision until the footbrake returns to 0. The steps below
  // go through braking, stopping with the pedal held, letting go, pressing again and accelerating,
  // and their order matters because each one builds on the flags left by the one before.
  MovingAt({0, 0, 1}, 20.0f);
  car().Move(0, 0, -1, 0);
  EXPECT_FLOAT_EQ(wheel(0).brakeTorque, 250.0f) << "pressed while moving forward: brakes";
  EXPECT_EQ(Field("reverse"), 0.0);
  EXPECT_EQ(Field("reverseChecked"), 1.0);

  MovingAt({0, 0, 1}, 0.0f);
  car().Move(0, 0, -1, 0);
  EXPECT_EQ(Field("reverse"), 0.0) << "the same press never reverses, even at a standstill";
  // The pedal is still fully down, but the brake torque is released because the vehicle no longer
  // moves forward.
  EXPECT_FLOAT_EQ(wheel(0).brakeTorque, 0.0f);
  EXPECT_GE(wheel(0).motorTorque, 0.0f);

  car().Move(0, 0, 0, 0);
  EXPECT_EQ(Field("reverseChecked"), 0.0) << "letting go ends the press";

  car().Move(0, 0, -1, 0);
  EXPECT_EQ(Field("reverse"), 1.0) << "a new press at a standstill reverses";
  for (int slot = 0; slot < 4; ++slot) {
    // Reversing pushes each wheel with the reverse torque of 300 and releases the brakes, which
    // would otherwise hold the vehicle against it.
    EXPECT_FLOAT_EQ(wheel(slot).motorTorque, -300.0f);
    EXPECT_FLOAT_EQ(wheel(slot).brakeTorque, 0.0f);
  }
  car().Move(0, 0.5f, 0, 0);
  EXPECT_EQ(Field("reverse"), 0.0) << "the accelerator cancels reverse";
  EXPECT_FLOAT_EQ(wheel(0).motorTorque, 0.5f * 625.0f);
}

// The speeds 0.09 and 0.11 mph sit just on either side of the 0.1 mph limit. These rows have no
// names, so GoogleTest numbers them.
struct PressCase {
  float mph;
  bool reverses;
};

class CarReverseThresholdTest : public CarRulesTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(CarReverseThresholdTest, OnlyAPressBeginningBelowATenthOfAMileAnHourReverses) {
  MovingAt({0, 0, 1}, GetParam().mph);
  car().Move(0, 0, -1, 0);
  EXPECT_EQ(Field("reverse") == 1.0, GetParam().reverses);
  // Checks the wheel as well as the flag, so a decision to reverse that does not reach the wheels
  // would also fail.
  EXPECT_EQ(wheel(3).motorTorque < 0.0f, GetParam().reverses);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CarReverseThresholdTest,
                         ::testing::Values(PressCase{0.0f, true}, PressCase{0.09f, true}, PressCase{0.11f, false},
                                           PressCase{5.0f, false}));

// --- rear wheels locked when accelerating at rest or rolling back -----------------------------

struct RollCase {
  const char* name;
  Vec3 direction;  // local frame
  float mph;
  float accel;
  float rearBrake;  // expected
};

class CarRearLockTest : public CarRulesTest, public ::testing::WithParamInterface<RollCase> {};

// The rear brake is the largest float times the accelerator, so half throttle writes half of it.
// Rolling back counts as straight at 4 degrees off the axis but not at 10, where the marker stays.
// Rolling forward gives 0 because the footbrake rule releases the brakes.
TEST_P(CarRearLockTest, AcceleratingWhileRollingStraightBackLocksTheRearWheels) {
  const RollCase& c = GetParam();
  MovingAt(c.direction, c.mph);
  MarkBrakes();
  car().Move(0, c.accel, 0, 0);
  EXPECT_FLOAT_EQ(wheel(2).brakeTorque, c.rearBrake);
  EXPECT_FLOAT_EQ(wheel(3).brakeTorque, c.rearBrake);
  // With no throttle the product is 0, and the check then asks that the front brake is not 0
  // either, which holds because the marker is still there.
  EXPECT_NE(wheel(0).brakeTorque, kFloatMax * c.accel) << "never the front wheels";
}

INSTANTIATE_TEST_SUITE_P(
    Motion, CarRearLockTest,
    ::testing::Values(RollCase{"CompleteRest", {0, 0, 1}, 0.0f, 1.0f, kFloatMax},
                      RollCase{"CompleteRestHalfThrottle", {0, 0, 1}, 0.0f, 0.5f, kFloatMax * 0.5f},
                      RollCase{"RollingStraightBack", {0, 0, -1}, 3.0f, 1.0f, kFloatMax},
                      RollCase{"RollingBackFourDegreesOff", {0.07f, 0, -1}, 3.0f, 1.0f, kFloatMax},
                      RollCase{"RollingBackTenDegreesOff", {0.176f, 0, -1}, 3.0f, 1.0f, kUntouched},
                      RollCase{"RollingForward", {0, 0, 1}, 3.0f, 1.0f, 0.0f},
                      RollCase{"NoThrottleRollingBack", {0, 0, -1}, 3.0f, 0.0f, kUntouched}),
    [](const auto& row) { return row.param.name; });

// --- footbrake without advanced gears ---------------------------------------------------------

struct SimpleCase {
  const char* name;
  Vec3 direction;
  float mph;
  float brake;  // expected on every wheel
  float motor;
};

class CarSimpleFootbrakeTest : public CarRulesTest, public ::testing::WithParamInterface<SimpleCase> {
 protected:
  // Replaces the default build, because these settings have to be in place at scene start.
  // GoogleTest calls this version instead of the base one, so the vehicle is built only once.
  void SetUp() override {
    Build([](CarController& c) {
      c.advancedGears = false;
      c.m_CarDriveType = CarDriveType::FrontWheelDrive;  // reversing uses all four whatever the drive
    });
  }
};

// Without advanced gears there is no memory of the press: each Move chooses anew. At 10 mph
// forward the footbrake brakes with 250, at 4 mph it already drives back with 300, and sideways or
// backward travel drives back whatever the speed.
TEST_P(CarSimpleFootbrakeTest, BrakesAboveFiveMphGoingForwardOtherwiseDrivesBack) {
  const SimpleCase& c = GetParam();
  MovingAt(c.direction, c.mph);
  // Clears torque left over from settling, so that the 0 expected while braking also holds for
  // wheels the drive type does not write to.
  for (auto* w : v.wheels) w->motorTorque = 0.0f;
  car().Move(0, 0, -1, 0);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_FLOAT_EQ(wheel(slot).brakeTorque, c.brake) << "slot " << slot;
    EXPECT_FLOAT_EQ(wheel(slot).motorTorque, c.motor) << "slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Motion, CarSimpleFootbrakeTest,
                         ::testing::Values(SimpleCase{"ForwardAtTen", {0, 0, 1}, 10.0f, 250.0f, 0.0f},
                                           SimpleCase{"ForwardAtFour", {0, 0, 1}, 4.0f, 0.0f, -300.0f},
                                           SimpleCase{"Standing", {0, 0, 1}, 0.0f, 0.0f, -300.0f},
                                           SimpleCase{"SlidingSideways", {1, 0, 0}, 10.0f, 0.0f, -300.0f},
                                           SimpleCase{"RollingBack", {0, 0, -1}, 10.0f, 0.0f, -300.0f}),
                         [](const auto& row) { return row.param.name; });

// --- speed cap ----------------------------------------------------------------------------------

struct CapCase {
  const char* name;
  SpeedType unit;
  float topSpeed;
  float cappedMetresPerSecond;
  float measured;  // `speed` in the cap's unit, before capping
};

class CarSpeedCapTest : public CarRulesTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CarSpeedCapTest, CapsTheWholeVelocityInItsUnit) {
  const CapCase& c = GetParam();
  car().m_SpeedType = c.unit;
  car().m_Topspeed = c.topSpeed;
  // The direction climbs a little, so a cap that worked only on the horizontal part would leave
  // the vertical speed too large and change the angle.
  const Vec3 direction = host::math::Normalized(Vec3(0, 0.3f, 1));
  v.body->SetVelocity(direction * 40.0f);
  car().Move(0, 0, 0, 0);
  EXPECT_NEAR(host::math::Magnitude(v.body->velocity()), c.cappedMetresPerSecond, 1e-3f);
  EXPECT_NEAR(host::math::Angle(v.body->velocity(), direction), 0.0f, 0.05f) << "the climb is capped too";
  // speed keeps the value measured before the cap, so it can read above the top speed.
  EXPECT_NEAR(car().speed, c.measured, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Units, CarSpeedCapTest,
                         ::testing::Values(CapCase{"Mph", SpeedType::MPH, 60.0f, 60.0f / 2.23693629f, 89.4775f},
                                           CapCase{"Kph", SpeedType::KPH, 100.0f, 100.0f / 3.6f, 144.0f},
                                           CapCase{"KphBelowTheCap", SpeedType::KPH, 200.0f, 40.0f, 144.0f}),
                         [](const auto& row) { return row.param.name; });

TEST_F(CarRulesTest, KphCapStillShiftsGearsOnMilesPerHourAgainstTheSameTopSpeed) {
  car().m_SpeedType = SpeedType::KPH;
  car().m_Topspeed = 100.0f;
  // A Move shifts one gear at most, so reaching the fourth gear from the first takes at least
  // three; eight leave room and show that the gear then holds. The speed is set again each time
  // because the cap has lowered it.
  for (int i = 0; i < 8; ++i) {
    MovingAt({0, 0, 1}, 80.0f);  // capped to 100 km/h, 62 mph: 0.62 of "100"
    car().Move(0, 0, 0, 0);
  }
  EXPECT_NEAR(car().CurrentSpeed(), 100.0f / 3.6f * kMphPerMetrePerSecond, 1e-2f);
  EXPECT_EQ(car().m_GearNum, 3) << "0.6 .. 0.8 of the top speed is the fourth gear";
}

TEST_F(CarRulesTest, UnknownSpeedUnitCapsNothingAndReadsMetresPerSecond) {
  // A value outside the named units matches no conversion and no cap. At 40 m/s, about 89 mph, the
  // vehicle is well above the top speed of 60, so a cap applied by mistake would show.
  car().m_SpeedType = static_cast<SpeedType>(7);
  v.body->SetVelocity({0, 0, 40});
  car().Move(0, 0, 0, 0);
  EXPECT_FLOAT_EQ(car().speed, 40.0f);
  EXPECT_FLOAT_EQ(v.body->velocity().z, 40.0f);
}

// --- gears and revs -----------------------------------------------------------------------------

TEST_F(CarRulesTest, GearsChangeOneAtATimeAndStayWithinTheBox) {
  std::vector<int> gears;
  for (int i = 0; i < 6; ++i) {
    // 59 of 60 mph is about 0.98 of the top speed and belongs to the highest gear, yet each Move
    // climbs only one. Six Moves each way also show that the gear stops at 4 and at 0.
    MovingAt({0, 0, 1}, 59.0f);
    car().Move(0, 0, 0, 0);
    gears.push_back(car().m_GearNum);
  }
  for (int i = 0; i < 6; ++i) {
    MovingAt({0, 0, 1}, 0.0f);
    car().Move(0, 0, 0, 0);
    gears.push_back(car().m_GearNum);
  }
  EXPECT_EQ(gears, (std::vector<int>{1, 2, 3, 4, 4, 4, 3, 2, 1, 0, 0, 0}));
}

TEST_F(CarRulesTest, RevsStayWithinZeroAndOneAcrossSpeedsAndGears) {
  for (float mph = 0.0f; mph <= 60.0f; mph += 1.5f) {
    // Three Moves at each speed check the revs both right after the speed has changed, when the
    // gear may still be one behind, and once it has caught up.
    for (int i = 0; i < 3; ++i) {
      MovingAt({0, 0, 1}, mph);
      car().Move(0, 1, 0, 0);
      EXPECT_GE(car().Revs(), 0.0f) << mph << " mph";
      EXPECT_LE(car().Revs(), 1.0f) << mph << " mph";
      EXPECT_GE(car().m_GearNum, 0);
      EXPECT_LE(car().m_GearNum, CarController::NoOfGears - 1);
    }
  }
}

// --- traction control --------------------------------------------------------------------------

struct TractionCase {
  const char* name;
  float tractionControl;
  CarDriveType drive;
  std::array<float, 4> slips;
  int moves;
  float ceiling;   // m_FullTorqueOverAllWheels after scene start
  float expected;  // m_CurrentTorque afterwards
};

class CarTractionTest : public CarRulesTest, public ::testing::WithParamInterface<TractionCase> {
 protected:
  // The tuning comes from the test's own row and must be set before scene start, since the
  // starting torque is worked out there: 2500 x (1 - 0.1) = 2250.
  void SetUp() override {
    Build([](CarController& c) {
      c.m_TractionControl = GetParam().tractionControl;
      c.m_CarDriveType = GetParam().drive;
    });
  }
};

// Slip limit 0.3; the torque starts at 2500 x (1 - traction control).
TEST_P(CarTractionTest, MovesTheTorqueByTenTimesTheRatePerDrivenWheel) {
  const TractionCase& c = GetParam();
  // Set after scene start, so a lowered ceiling meets a torque that was derived from the original
  // 2500.
  car().m_FullTorqueOverAllWheels = c.ceiling;
  for (int i = 0; i < c.moves; ++i) {
    Slips(c.slips);
    MovingAt({0, 0, 1}, 20.0f);
    car().Move(0, 1, 0, 0);
  }
  // At a traction control of 0.1 each driven wheel moves the torque by 10 x 0.1 = 1 per Move. Four
  // slipping wheels over 10 Moves take 40 off 2250, leaving 2210; rear drive sees only its two
  // gripping wheels and adds 20, giving 2270. Where a raise would pass the ceiling, as with 2000,
  // the ceiling is the result. A slip of exactly 0.3 already lowers it.
  EXPECT_NEAR(Field("m_CurrentTorque"), c.expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarTractionTest,
    ::testing::Values(
        TractionCase{"OffNeverChanges", 0.0f, CarDriveType::FourWheelDrive, {1, 1, 1, 1}, 10, 2500.0f, 2500.0f},
        TractionCase{"OffStillObeysALoweredCeiling", 0.0f, CarDriveType::FourWheelDrive, {0, 0, 0, 0}, 1, 2000.0f, 2000.0f},
        TractionCase{"SlippingWheelsLowerIt", 0.1f, CarDriveType::FourWheelDrive, {1, 1, 1, 1}, 10, 2500.0f, 2210.0f},
        TractionCase{"SlipAtTheLimitCounts", 0.1f, CarDriveType::FourWheelDrive, {0.3f, 0.3f, 0.3f, 0.3f}, 1, 2500.0f, 2246.0f},
        TractionCase{"GripRaisesIt", 0.1f, CarDriveType::FourWheelDrive, {0, 0, 0, 0}, 10, 2500.0f, 2290.0f},
        TractionCase{"GripRaisesItToTheCeilingOnly", 0.1f, CarDriveType::FourWheelDrive, {0, 0, 0, 0}, 100, 2500.0f, 2500.0f},
        TractionCase{"BackwardSlipNeverCounts", 0.1f, CarDriveType::FourWheelDrive, {-1, -1, -1, -1}, 10, 2500.0f, 2290.0f},
        TractionCase{"LoweredCeilingAtTheNextRaise", 0.1f, CarDriveType::FourWheelDrive, {0, 0, 0, 0}, 1, 2000.0f, 2000.0f},
        TractionCase{"RearDriveWatchesTheRearWheels", 0.1f, CarDriveType::RearWheelDrive, {1, 1, 0, 0}, 10, 2500.0f, 2270.0f},
        TractionCase{"FrontDriveWatchesTheFrontWheels", 0.1f, CarDriveType::FrontWheelDrive, {1, 1, 0, 0}, 10, 2500.0f, 2230.0f}),
    [](const auto& row) { return row.param.name; });

TEST_F(CarRulesTest, SpinningVehicleDipsBelowZeroForOneEvaluationOnly) {
  // Loads a second scene over the one from SetUp. At full traction control the torque starts at 0
  // and each evaluation moves it by 10. A slipping wheel lowers it only while it is not negative,
  // so the four wheels take it down and up in turn and each Move ends at 0.
  Build([](CarController& c) { c.m_TractionControl = 1.0f; });  // starts at 0
  for (int i = 0; i < 5; ++i) {
    Slips({1, 1, 1, 1});
    MovingAt({0, 0, 1}, 20.0f);
    car().Move(0, 1, 0, 0);
    EXPECT_NEAR(Field("m_CurrentTorque"), 0.0, 1e-6) << "-10, back to 0, -10, back to 0 within each Move";
  }
}

// --- skid effects --------------------------------------------------------------------------------

TEST_F(CarRulesTest, SkiddingWheelsSmokeAndOnlyOneOfThemSounds) {
  MovingAt({0, 0, 1}, 20.0f);
  // With a limit of 0.3, slot 1 skids by its forward slip of 0.5 and slot 2 by its sideways slip
  // of -0.4. Slot 1 is reached first and gets the sound, which keeps slot 2 silent.
  Slips({0, 0.5f, 0, 0}, {0, 0, -0.4f, 0});
  car().Move(0, 0, 0, 0);
  EXPECT_FALSE(v.effects[0]->skidding());
  EXPECT_TRUE(v.effects[1]->skidding());
  EXPECT_TRUE(v.effects[2]->skidding()) << "sideways slip counts by its size";
  EXPECT_TRUE(v.effects[1]->PlayingAudio());
  EXPECT_FALSE(v.effects[2]->PlayingAudio());

  // This time slot 2 slips backward along its rolling direction. That counts as a skid by its
  // size, although the traction control rows above ignore a slip of -1.
  Slips({0, 0, -0.4f, 0});
  car().Move(0, 0, 0, 0);
  EXPECT_FALSE(v.effects[1]->skidding());
  EXPECT_FALSE(v.effects[1]->PlayingAudio()) << "the sound stops with the skid";
  EXPECT_TRUE(v.effects[2]->skidding());
  EXPECT_TRUE(v.effects[2]->PlayingAudio()) << "and another skidding wheel takes it over";
}

// --- steering help -------------------------------------------------------------------------------

struct HelpCase {
  const char* name;
  float yawChange;
  bool wheelInTheAir;
  float expectedTurn;  // degrees the velocity turns
};

class CarSteerHelperTest : public CarRulesTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(CarSteerHelperTest, TurnsTheVelocityByItsShareOfTheYawChange) {
  const HelpCase& c = GetParam();
  car().m_SteerHelper = 0.5f;
  v.root->transform().SetRotation(host::math::Euler(0, 90, 0));  // well away from the 0/360 seam
  Slips({0, 0, 0, 0});
  // This first Move only stores the present yaw; without it the second Move would compare with
  // whatever yaw was stored while the vehicle settled.
  car().Move(0, 0, 0, 0);  // remembers the yaw
  const double oldRotation = Field("m_OldRotation");
  v.root->transform().SetRotation(host::math::Euler(0, c.yawChange, 0) * v.root->transform().rotation());
  if (c.wheelInTheAir) v.wheels[3]->state().grounded = false;
  // 10 m/s is about 22 mph, below the cap of 60, so the cap leaves the velocity alone and the
  // measured angle is the helper's work.
  const Vec3 before(0, 0, 10);
  v.body->SetVelocity(before);
  car().Move(0, 0, 0, 0);
  EXPECT_NEAR(host::math::SignedAngle(before, v.body->velocity(), host::math::kUp), c.expectedTurn, 1e-3f);
  if (c.wheelInTheAir) {
    // Turning is skipped as soon as one wheel is off the ground, and the remembered yaw is left as
    // it was.
    EXPECT_EQ(Field("m_OldRotation"), oldRotation) << "kept while a wheel is up";
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, CarSteerHelperTest,
                         ::testing::Values(HelpCase{"Right", 4.0f, false, 2.0f}, HelpCase{"Left", -6.0f, false, -3.0f},
                                           HelpCase{"JustUnderTenDegrees", 9.5f, false, 4.75f},
                                           HelpCase{"JumpOfTenDegreesOrMore", 10.5f, false, 0.0f},
                                           HelpCase{"WheelInTheAir", 4.0f, true, 0.0f}),
                         [](const auto& row) { return row.param.name; });

TEST_F(CarRulesTest, VisibleWheelsAreMovedOntoThePhysicsWheels) {
  // A single Move would leave the meshes at the old steering angle while the wheels already hold
  // the new one; the second call brings them together.
  car().Move(0.8f, 0, 0, 0);  // the first Move places the meshes before it steers
  car().Move(0.8f, 0, 0, 0);
  for (size_t i = 0; i < 4; ++i) {
    Vec3 position;
    host::Quat rotation;
    v.wheels[i]->GetWorldPose(position, rotation);
    EXPECT_LT(host::math::Distance(v.meshes[i]->transform().position(), position), 1e-4f);
    EXPECT_LT(host::math::Angle(v.meshes[i]->transform().rotation(), rotation), 0.05f);
  }
}

TEST_F(CarRulesTest, DescribesEveryFieldUnderItsName) {
  const FieldReader fields(car());
  vehicle::CarTuning::ForEachTunable(car().tuning(), [&](std::string_view name, std::string_view, const auto& value) {
    EXPECT_TRUE(fields.Has(name)) << name;
    using Value = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_arithmetic_v<Value>) {
      EXPECT_EQ(fields.Number(name), static_cast<double>(value)) << name;
    }
  });
  testing_support::ExpectDescribesItsFieldList(car());
  // The readings are dumped under the drive model's property names, not the members'.
  for (const char* name : {"BrakeInput", "Revs", "AccelInput"}) EXPECT_TRUE(fields.Has(name)) << name;
  EXPECT_EQ(fields.Number("m_MaxHandbrakeTorque"), static_cast<double>(kFloatMax)) << "replaced at scene start";
  EXPECT_EQ(fields.Number("NoOfGears"), 5.0);
}

}  // namespace

// The wheel physics on its own: suspension impulses and the sub-stepped tyre and spin model, on
// a hand-made chassis, at every step length the game uses (pause to long frames).

#include "host/physics/wheel_dynamics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using host::ChassisState;
using host::Vec3;
using host::WheelFrictionCurve;
using host::wheels::GroundContact;
using host::wheels::SolveSuspension;
using host::wheels::StepTyres;
using host::wheels::SuspensionWheel;
using host::wheels::TyreWheel;

// Step lengths from a paused game (time scale 0.00001) to a long frame.
const std::vector<float> kStepLengths{1e-7f, 2e-7f, 0.0005f, 0.02f, 0.05f};

// The numbers are the peak (slip 0.4, grip 1.0), the tail (slip 0.8, grip 0.5) and a stiffness of
// 1. Both curves peak at 1.0, so 250 N of load gives at most 250 N of grip along either axis.
const WheelFrictionCurve kForward{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
const WheelFrictionCurve kSideways{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

// A 100 kg chassis standing still with its centre of mass half a metre up. Without suspension to
// hold it level it may not turn (a tyre force below the centre of mass would tip it for ever).
ChassisState Chassis(bool canTurn = false) {
  ChassisState c;
  c.centerOfMass = {0, 0.5f, 0};
  // One over the 100 kg, so an impulse of 1 N s changes the speed by 0.01 m/s.
  c.inverseMass = 0.01f;
  c.inverseInertia = glm::mat3(0.1f);
  // A zero factor stops forces from turning the chassis, so tests of a single wheel see linear
  // motion only.
  c.angularFactor = canTurn ? Vec3(1, 1, 1) : Vec3(0, 0, 0);
  return c;
}

// The contact lies at the origin, straight below the centre of mass. The wheel keeps pointers to
// the two curves, which is why they are constants at file scope that outlive every wheel. Motor
// torque, brake torque and spin are left at their defaults for each test to set.
TyreWheel GroundedWheel(float load = 250.0f) {
  TyreWheel w;
  w.forwardCurve = &kForward;
  w.sidewaysCurve = &kSideways;
  w.radius = 0.3f;
  w.inertia = 0.5f;
  w.grounded = true;
  w.load = load;
  w.contact.point = {0, 0, 0};
  w.contact.forcePoint = {0, 0, 0};
  return w;
}

// Wheel and chassis carry their state from one step to the next. The count is in steps, not
// seconds: 200 steps last 10 s at 0.05 s each, but only 20 microseconds at the shortest step.
void StepFor(TyreWheel& wheel, ChassisState& chassis, float step, int count) {
  for (int i = 0; i < count; ++i) StepTyres({&wheel, 1}, chassis, step);
}

class WheelAtEveryStepLength : public ::testing::TestWithParam<float> {
 protected:
  float step() const { return GetParam(); }
};

// The comparisons are exact on purpose. With no torque and no speed nothing may creep, not even by
// a rounding error that would add up over many steps.
TEST_P(WheelAtEveryStepLength, StandingStillStaysExactlyStill) {
  ChassisState chassis = Chassis();
  TyreWheel wheel = GroundedWheel();
  StepFor(wheel, chassis, step(), 200);
  EXPECT_EQ(chassis.linearVelocity, host::math::kZero);
  EXPECT_EQ(wheel.spinVelocity, 0.0);
  EXPECT_EQ(wheel.forwardSlip, 0.0f);
  EXPECT_EQ(wheel.sidewaysSlip, 0.0f);
}

// The brake can resist up to 300 N m and the motor asks for 200, so the wheel has to stay at
// exactly zero spin and leave the chassis where it is, rather than jitter around zero.
TEST_P(WheelAtEveryStepLength, BrakeHoldsAWheelAgainstAWeakerMotor) {
  ChassisState chassis = Chassis();
  TyreWheel wheel = GroundedWheel();
  wheel.brakeTorque = 300.0f;
  wheel.motorTorque = 200.0f;
  StepFor(wheel, chassis, step(), 200);
  EXPECT_EQ(wheel.spinVelocity, 0.0);
  EXPECT_EQ(chassis.linearVelocity, host::math::kZero);
}

TEST_P(WheelAtEveryStepLength, SidewaysSlidingNeverReversesWithinAStep) {
  ChassisState chassis = Chassis();
  chassis.linearVelocity = {0.5f, 0, 0};
  // The heavy load makes overshoot possible: 2000 N on 100 kg is 20 m/s², which over a whole 0.05
  // s step would take away 1 m/s, twice the 0.5 m/s the chassis has. Friction must therefore fade
  // out inside the step instead of pushing the chassis the other way.
  TyreWheel wheel = GroundedWheel(2000.0f);
  for (int i = 0; i < 50; ++i) {
    const float before = chassis.linearVelocity.x;
    StepTyres({&wheel, 1}, chassis, step());
    EXPECT_GE(chassis.linearVelocity.x, 0.0f) << "step " << i;
    EXPECT_LE(chassis.linearVelocity.x, before);
  }
}

TEST_P(WheelAtEveryStepLength, MotorTorqueSpinsAnAirborneWheelAtTorqueOverInertia) {
  ChassisState chassis = Chassis();
  TyreWheel wheel = GroundedWheel();
  wheel.grounded = false;
  wheel.motorTorque = 10.0f;
  StepFor(wheel, chassis, step(), 100);
  // 10 N m over 0.5 kg m² is 20 rad/s², so 100 steps of 0.02 s reach 40 rad/s. The tolerance grows
  // with the simulated time, and its fixed 1e-6 part covers the shortest steps, where the scaled
  // part is almost nothing.
  EXPECT_NEAR(wheel.spinVelocity, 10.0 / 0.5 * 100 * step(), 1e-6 + 1e-4 * 100 * step());
  EXPECT_EQ(chassis.linearVelocity, host::math::kZero) << "an airborne wheel pushes nothing";
}

INSTANTIATE_TEST_SUITE_P(Steps, WheelAtEveryStepLength, ::testing::ValuesIn(kStepLengths));

TEST(WheelDynamicsTest, BrakeStopsASpinningWheelWithoutTurningItBack) {
  for (float step : {0.0005f, 0.02f, 0.05f}) {
    ChassisState chassis = Chassis();
    TyreWheel wheel = GroundedWheel();
    wheel.grounded = false;
    wheel.spinVelocity = 10.0;
    wheel.brakeTorque = 5.0f;  // 10 rad/s * 0.5 kg m^2 / 5 N m = 1 s to stop
    // Rounding turns half a second into whole steps: 1000, 25 or 10 of them for the three lengths.
    StepFor(wheel, chassis, step, static_cast<int>(std::lround(0.5f / step)));
    EXPECT_NEAR(wheel.spinVelocity, 5.0, 0.01) << "half way after half a second at step " << step;
    // The wheel needs only another half second to stop. The rest of the two seconds keeps the
    // brake on a stopped wheel, which would show up a brake that starts to drive it backwards.
    StepFor(wheel, chassis, step, static_cast<int>(std::lround(2.0f / step)));
    EXPECT_EQ(wheel.spinVelocity, 0.0) << "step " << step;
  }
}

// Ten steps of 0.02 s make 0.2 s. Grip of at most 250 N on 100 kg allows 2.5 m/s², so the chassis
// may reach 0.5 m/s and no more, however hard the motor turns the wheel.
TEST(WheelDynamicsTest, WheelspinGivesPositiveSlipAndPushesForward) {
  ChassisState chassis = Chassis();
  TyreWheel wheel = GroundedWheel();
  wheel.motorTorque = 400.0f;  // far beyond what 250 N of load can put down
  StepFor(wheel, chassis, 0.02f, 10);
  EXPECT_GT(wheel.forwardSlip, 0.5f);
  EXPECT_GT(chassis.linearVelocity.z, 0.0f);
  // The ground never pushes harder than the tyre's grip allows.
  EXPECT_LE(chassis.linearVelocity.z, 250.0f * kForward.Peak() * 0.01f * 0.2f + 1e-4f);
}

// A slip of -1 means the tread stands still while the ground passes under it. Grip can turn the
// wheel with no more than 250 N * 0.3 m = 75 N m, far below the brake torque, so the wheel stays
// locked. In 0.1 s the chassis loses at most about 0.25 m/s and is still sliding at the end.
TEST(WheelDynamicsTest, LockedWheelSlidesWithNegativeSlipAndSlowsTheChassis) {
  ChassisState chassis = Chassis();
  chassis.linearVelocity = {0, 0, 10};
  TyreWheel wheel = GroundedWheel();
  wheel.brakeTorque = 1e6f;
  StepFor(wheel, chassis, 0.02f, 5);
  EXPECT_NEAR(wheel.forwardSlip, -1.0f, 1e-3f);
  EXPECT_LT(chassis.linearVelocity.z, 10.0f);
  EXPECT_EQ(wheel.spinVelocity, 0.0);
}

TEST(WheelDynamicsTest, RollingWheelMatchesTheGround) {
  ChassisState chassis = Chassis();
  chassis.linearVelocity = {0, 0, 6};
  TyreWheel wheel = GroundedWheel();
  StepFor(wheel, chassis, 0.02f, 50);
  // Spinning the wheel up takes momentum from the chassis, so the rim speed is compared with the
  // speed the chassis has now and not with the 6 m/s it started at.
  EXPECT_NEAR(wheel.spinVelocity * wheel.radius, chassis.linearVelocity.z, 0.01);
  EXPECT_NEAR(wheel.forwardSlip, 0.0f, 0.01f);
}

TEST(WheelDynamicsTest, FrictionCircleLimitsCombinedForce) {
  ChassisState chassis = Chassis();
  chassis.linearVelocity = {3, 0, 10};
  TyreWheel wheel = GroundedWheel();
  wheel.brakeTorque = 1e6f;
  // One step only, so that dividing the ground impulse by 0.02 s gives the mean force of that
  // step.
  StepTyres({&wheel, 1}, chassis, 0.02f);
  const float force = host::math::Magnitude(wheel.groundImpulse) / 0.02f;
  // The chassis slides sideways while its wheel is locked, so both axes want grip at once. Two
  // separate limits of 250 N could add up to about 354 N; the combined force has to stay within
  // 250 N. The lower bound of 100 N rules out passing by hardly pushing at all.
  EXPECT_LE(force, wheel.load * 1.0f + 1e-3f);
  EXPECT_GT(force, wheel.load * 0.4f);
}

// A sliding tyre's force is its mean over each sub-step while the slip closes, so how long the
// sub-steps are barely shows: one game step of a few long sub-steps ends where many short steps
// do. (Taking the force at the end of each sub-step instead is first-order: it lags by several
// times this margin, even at twice as many sub-steps.) Slips small enough that the curve is
// close to straight.
struct SlideCase {
  const char* name;
  Vec3 slide;  // chassis velocity over the ground, m/s; the wheel rolls along with it
};

class TyreSubStepLengthTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(TyreSubStepLengthTest, OneGameStepEndsWhereManyShortStepsDo) {
  auto slideAfter = [](const SlideCase& c, float step, int count) {
    ChassisState chassis = Chassis();
    chassis.linearVelocity = c.slide;
    TyreWheel wheel = GroundedWheel();
    wheel.spinVelocity = c.slide.z / wheel.radius;
    StepFor(wheel, chassis, step, count);
    return chassis.linearVelocity;
  };
  const SlideCase& c = GetParam();
  const Vec3 coarse = slideAfter(c, 0.02f, 1);
  const Vec3 fine = slideAfter(c, 0.0001f, 200);
  const float closed = host::math::Magnitude(fine - c.slide);
  ASSERT_GT(closed, 0.1f * c.slide.x) << "the tyre must have taken a good part of the slide";
  EXPECT_LT(host::math::Magnitude(coarse - fine), 0.005f * closed);
}

// A tyre stiff enough to close a creeping slide many times over within one sub-step closes it
// exactly: it neither reverses it nor leaves it ringing from side to side.
TEST(WheelDynamicsTest, StiffTyreClosesACreepWithoutReversingIt) {
  ChassisState chassis = Chassis();
  chassis.linearVelocity = {0.005f, 0, 0};
  TyreWheel wheel = GroundedWheel(20000.0f);
  for (int i = 0; i < 20; ++i) {
    StepTyres({&wheel, 1}, chassis, 0.02f);
    EXPECT_GE(chassis.linearVelocity.x, 0.0f) << "step " << i;
    EXPECT_LT(chassis.linearVelocity.x, 1e-6f) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Slides, TyreSubStepLengthTest,
                         ::testing::Values(SlideCase{"FromStandstill", {0.05f, 0, 0}},
                                           SlideCase{"WhileRolling", {0.05f, 0, 3.0f}}),
                         [](const auto& slide) { return std::string(slide.param.name); });

// One state of a single spring. A negative sink speed means the chassis is rising.
struct SuspensionCase {
  const char* name;
  float compression;
  float sinkSpeed;     // metres per second, towards the ground
  bool pushes;
};

class SuspensionTest : public ::testing::TestWithParam<SuspensionCase> {};

// The spring rests at a compression of 0.1, half of its 0.2 travel. Its impulse may never be
// negative, because a wheel can push the chassis off the ground but not pull it down.
TEST_P(SuspensionTest, PushesOnlyWhenPressedPastItsRestPoint) {
  for (float step : kStepLengths) {
    ChassisState chassis = Chassis();
    chassis.linearVelocity = {0, -GetParam().sinkSpeed, 0};
    SuspensionWheel spring{{0.2f, 20000.0f, 2000.0f, 0.5f}, GroundContact{}, 0.0f};
    spring.contact.compression = GetParam().compression;
    SolveSuspension({&spring, 1}, chassis, step);
    EXPECT_GE(spring.impulse, 0.0f);
    EXPECT_EQ(spring.impulse > 0.0f, GetParam().pushes) << "step " << step;
    // Over a short step the chassis hardly changes speed, so the force at the start holds
    // throughout: 1400 N for 0.0005 s moves 100 kg by only 0.007 m/s. Over a long step the damper
    // force changes too much for this comparison.
    if (GetParam().pushes && step <= 0.0005f) {
      // Short steps give the plain spring-damper force.
      const float force = 20000.0f * (GetParam().compression - 0.1f) + 2000.0f * GetParam().sinkSpeed;
      EXPECT_NEAR(spring.impulse / step, force, force * 0.02f) << "step " << step;
    }
  }
}

// The plain spring-damper sums are 20000 * 0.05 = 1000 N for Compressed, 400 + 1000 = 1400 N for
// Sinking, and -1000 N for both Extended and Rising, which must come out as no push.
INSTANTIATE_TEST_SUITE_P(
    States, SuspensionTest,
    ::testing::Values(SuspensionCase{"Compressed", 0.15f, 0.0f, true}, SuspensionCase{"Sinking", 0.12f, 0.5f, true},
                      SuspensionCase{"Extended", 0.05f, 0.0f, false}, SuspensionCase{"Rising", 0.1f, -0.5f, false}),
    [](const auto& row) { return row.param.name; });

// Four equal springs stand at the corners of a level chassis that is free to turn. Solving them
// one after another could leave a small rotation that depends on which came first, so the same set
// is solved in both orders and the spins are compared.
TEST(SuspensionTest, SolvingAllWheelsTogetherIgnoresTheirOrder) {
  auto solve = [](bool reversed) {
    ChassisState chassis = Chassis(true);
    chassis.linearVelocity = {0, -0.3f, 0};
    std::vector<SuspensionWheel> springs;
    for (Vec3 at : {Vec3(-0.5f, 0, 0.6f), Vec3(0.5f, 0, 0.6f), Vec3(-0.5f, 0, -0.6f), Vec3(0.5f, 0, -0.6f)}) {
      SuspensionWheel s{{0.2f, 20000.0f, 2000.0f, 0.5f}, GroundContact{}, 0.0f};
      s.contact.point = s.contact.forcePoint = at;
      s.contact.compression = 0.14f;
      springs.push_back(s);
    }
    if (reversed) std::reverse(springs.begin(), springs.end());
    SolveSuspension(springs, chassis, 0.02f);
    return chassis;
  };
  const ChassisState forward = solve(false);
  const ChassisState backward = solve(true);
  EXPECT_NEAR(forward.angularVelocity.x, backward.angularVelocity.x, 2e-3f);
  EXPECT_NEAR(forward.angularVelocity.z, backward.angularVelocity.z, 2e-3f);
  EXPECT_NEAR(forward.angularVelocity.x, 0.0f, 2e-3f) << "a level chassis is not pitched";
}

// Every spring that pushes ends the step exactly at its soft-constraint balance (what is left of
// its approach speed, plus the share of its compression it closes, plus its softness times its
// impulse, is zero), and one that does not push is moving apart fast enough on its own. The
// chassis turns freely, so the four wheels' answers depend on one another.
struct SuspensionBalanceCase {
  const char* name;
  std::array<float, 4> compressions;  // FL, FR, RL, RR
  Vec3 velocity;
  Vec3 spin;
  Vec3 angularFactor;
  int pushing;  // how many of the four springs push
};

class SuspensionBalanceTest : public ::testing::TestWithParam<SuspensionBalanceCase> {};

TEST_P(SuspensionBalanceTest, EachSpringPushesToItsBalanceOrLetsGo) {
  const SuspensionBalanceCase& row = GetParam();
  constexpr float kStep = 0.02f;
  const host::wheels::SuspensionSettings settings{0.2f, 20000.0f, 2000.0f, 0.5f};
  ChassisState chassis = Chassis(true);
  chassis.inverseMass = 1.0f / 350.0f;
  chassis.inverseInertia = glm::mat3(1.0f / 60.0f, 0, 0, 0, 1.0f / 90.0f, 0, 0, 0, 1.0f / 40.0f);
  chassis.angularFactor = row.angularFactor;
  chassis.linearVelocity = row.velocity;
  chassis.angularVelocity = row.spin;
  std::vector<SuspensionWheel> springs;
  const std::array<Vec3, 4> mounts{Vec3(-0.5f, 0, 0.62f), Vec3(0.5f, 0, 0.62f), Vec3(-0.5f, 0, -0.62f),
                                   Vec3(0.5f, 0, -0.62f)};
  for (size_t i = 0; i < 4; ++i) {
    SuspensionWheel s{settings, GroundContact{}, 0.0f};
    s.contact.point = s.contact.forcePoint = mounts[i];
    s.contact.normal = host::math::Normalized(Vec3(0.05f * static_cast<float>(i), 1, -0.03f));
    s.contact.compression = row.compressions[i];
    springs.push_back(s);
  }
  SolveSuspension(springs, chassis, kStep);

  const double h = kStep;
  const double k = settings.spring;
  const double c = settings.damper;
  const double softness = 1.0 / (h * (c + h * k));
  const double bias = k / (c + h * k);
  int pushing = 0;
  for (const SuspensionWheel& s : springs) {
    const Vec3 arm = glm::cross(s.contact.forcePoint - chassis.centerOfMass, s.contact.normal);
    const double speed = glm::dot(chassis.linearVelocity, s.contact.normal) + glm::dot(chassis.angularVelocity, arm);
    const double position = 0.1 - s.contact.compression;  // rest at half the travel
    const double balance = speed + bias * position + softness * s.impulse;
    EXPECT_GE(s.impulse, 0.0f);
    if (s.impulse > 0.0f) {
      ++pushing;
      EXPECT_NEAR(balance, 0.0, 1e-4) << "a pushing spring ends at its balance";
    } else {
      EXPECT_GE(balance, -1e-4) << "a spring that lets go is not left sinking in";
    }
  }
  EXPECT_EQ(pushing, row.pushing);
}

INSTANTIATE_TEST_SUITE_P(
    States, SuspensionBalanceTest,
    ::testing::Values(
        SuspensionBalanceCase{"LevelAndSinking", {0.14f, 0.14f, 0.14f, 0.14f}, {0, -0.3f, 0}, {0, 0, 0}, {1, 1, 1}, 4},
        SuspensionBalanceCase{"NoseDown", {0.19f, 0.18f, 0.04f, 0.05f}, {0, 0.1f, 0}, {0.8f, 0, 0}, {1, 1, 1}, 2},
        SuspensionBalanceCase{"OneWheelInADip", {0.12f, 0.13f, 0.12f, 0.02f}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 3},
        SuspensionBalanceCase{"RollingOverOnTwoWheels", {0.18f, 0.01f, 0.17f, 0.0f}, {1, 0, 0}, {0, 0, 2.0f}, {1, 1, 1}, 2},
        SuspensionBalanceCase{"LeavingTheGround", {0.11f, 0.11f, 0.11f, 0.11f}, {0, 3.0f, 0}, {0, 0, 0}, {1, 1, 1}, 0},
        SuspensionBalanceCase{"OnlyTurnsAboutUp", {0.15f, 0.12f, 0.13f, 0.11f}, {0, -0.5f, 0}, {0, 1, 0}, {0, 1, 0}, 4}),
    [](const auto& row) { return row.param.name; });

// Two springs on one spot, so stiff that their softness is lost in rounding: the exact solve
// meets a singular system, and the relaxation passes stand in. The chassis is still held up.
TEST(SuspensionTest, SpringsTooStiffToSolveExactlyStillHoldTheChassisUp) {
  ChassisState chassis = Chassis(true);
  chassis.linearVelocity = {0, -0.5f, 0};
  std::vector<SuspensionWheel> springs;
  for (int i = 0; i < 2; ++i) {
    SuspensionWheel s{{0.2f, 1e30f, 1e30f, 0.5f}, GroundContact{}, 0.0f};
    s.contact.point = s.contact.forcePoint = {0.3f, 0, 0.4f};
    s.contact.compression = 0.15f;
    springs.push_back(s);
  }
  SolveSuspension(springs, chassis, 0.02f);
  for (const SuspensionWheel& s : springs) {
    EXPECT_TRUE(std::isfinite(s.impulse));
    EXPECT_GE(s.impulse, 0.0f);
  }
  // The spot no longer sinks: it rises, as the stiff springs push out their compression.
  const Vec3 arm = glm::cross(springs[0].contact.forcePoint - chassis.centerOfMass, springs[0].contact.normal);
  const float spotSpeed = glm::dot(chassis.linearVelocity, springs[0].contact.normal) + glm::dot(chassis.angularVelocity, arm);
  EXPECT_GT(spotSpeed, 0.0f);
}

}  // namespace

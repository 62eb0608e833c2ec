#pragma once
// The physics of wheels on a chassis for one physics step, free of Bullet and of the scene:
//
// Suspension: a spring-damper solved as a soft constraint (implicit in the step length), so it
// is stable from the shortest pause step to the longest step and matches the plain spring force
// when steps are short. It only pushes.
//
// Tyres and spin: the step is cut into sub-steps of at most kMaxSubStep. In each, the motor
// torque spins the wheel, the tyre force follows from the forward and sideways slips through the
// friction curves, limited by the friction circle, and acts on chassis and wheel at once; then
// brake and rolling resistance slow the spin, never past zero. All tyres act together from the
// same chassis motion (so the wheels' order does not matter). Each tyre force is taken as its
// mean over the sub-step while it closes its own slip (trapezoid rule, second-order in the
// sub-step, so five sub-steps a step drive like many more), and never more than closes the slip:
// it can never overshoot and reverse a slip within a sub-step: no jitter at standstill, no creep,
// no blow-up at long steps.

#include <span>

#include "host/math/math.h"
#include "host/physics/chassis_state.h"
#include "host/physics/wheel_friction_curve.h"

namespace host::wheels {

inline constexpr double kMaxSubStep = 0.004;  ///< seconds: five sub-steps in a 50 Hz step
inline constexpr int kMaxSubSteps = 64;
// Below this ground speed slips are measured against it instead, so they stay finite at rest.
inline constexpr float kMinSlipSpeed = 1.0f;  ///< metres per second

// One wheel's contact with the ground, fixed for the step.
struct GroundContact {
  Vec3 point{0, 0, 0};       ///< on the ground
  Vec3 normal{0, 1, 0};
  Vec3 forward{0, 0, 1};     ///< tyre rolling direction in the ground plane
  Vec3 sideways{1, 0, 0};    ///< tyre's right in the ground plane
  Vec3 forcePoint{0, 0, 0};  ///< where suspension and tyre forces act on the chassis
  float compression = 0.0f;  ///< metres from full extension; above the travel when bottomed out
  Vec3 groundVelocity{0, 0, 0};
};

struct SuspensionSettings {
  float travel = 0.3f;
  float spring = 35000.0f;
  float damper = 4500.0f;
  float targetPosition = 0.5f;
};

// One wheel's suspension for the step.
struct SuspensionWheel {
  SuspensionSettings settings;
  GroundContact contact;
  float impulse = 0.0f;  ///< result: newton-seconds along the contact normal, never negative
};

// Solves the suspensions of all grounded wheels of a chassis together, exactly (contact_lcp.h:
// every spring that pushes ends the step at its soft-constraint balance, every other one lets go),
// applies the impulses to the chassis and leaves each in `impulse`. Solving them together keeps
// the result independent of the wheels' order. Should the solve not settle, kSuspensionPasses
// relaxation passes over the wheels, each correcting what the others did, stand in for it.
void SolveSuspension(std::span<SuspensionWheel> wheels, ChassisState& chassis, float seconds);
inline constexpr int kSuspensionPasses = 12;

// One wheel through the tyre pass.
struct TyreWheel {
  // Settings and inputs.
  const WheelFrictionCurve* forwardCurve = nullptr;
  const WheelFrictionCurve* sidewaysCurve = nullptr;
  float radius = 0.5f;
  float inertia = 1.0f;          ///< kg·m² about the axle
  float dampingRate = 0.0f;      ///< N·m per rad/s
  float rollingResistance = 0.0f; ///< rolling resistance torque per newton of load and metre of radius
  float motorTorque = 0.0f;
  float brakeTorque = 0.0f;
  bool grounded = false;
  GroundContact contact;
  float load = 0.0f;             ///< newtons pressing the tyre on the ground
  // State carried from step to step.
  double spinVelocity = 0.0;
  double spinAngle = 0.0;
  // Results.
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
  Vec3 groundImpulse{0, 0, 0};   ///< impulse the tyre gave the chassis this step
};

// Runs the sub-stepped tyre and spin integration for all wheels of one chassis.
void StepTyres(std::span<TyreWheel> wheels, ChassisState& chassis, float seconds);

}  // namespace host::wheels

#include "host/physics/wheel_dynamics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "host/physics/contact_lcp.h"

namespace host::wheels {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Bottoming out: past full compression a much stiffer spring takes over.
constexpr float kBumpStopStiffness = 10.0f;

// Per wheel, what stays fixed during the sub-steps of one step. Plain members, so a step's array
// of frames costs nothing until MakeFrame fills in those of the wheels at hand.
struct TyreFrame {
  float forwardResponse;   // contact velocity along forward per unit impulse along forward
  float sidewaysResponse;  // the same sideways
  float circle;            // largest combined tyre force, newtons
  // How the chassis' spin moves the contact point along each tyre axis, and how a unit impulse
  // along each axis at the force point changes that spin.
  Vec3 forwardArm;
  Vec3 sidewaysArm;
  Vec3 forwardSpin;
  Vec3 sidewaysSpin;
  // The parts of each sub-step's spin and resistance that stay the same for the whole step,
  // worked out once in the same order of operations as they would be each time.
  double motorSpin;        // spin the motor adds over a sub-step
  double brake;            // brake torque, never negative
  double damping;          // spin damping rate
  double rolling;          // rolling resistance torque (0 in the air)
  double inertia;
  double forwardSlipResponse;  // how the wheel's spin and the chassis together close the forward slip
};

double Sign(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Brake, spin damping and rolling resistance over a sub-step, as the spin change they can take
// out at most. They slow the spin and stop it, never turn it back.
double ResistanceCapacity(const TyreWheel& w, const TyreFrame& frame, double seconds) {
  const double torque = frame.brake + frame.damping * std::abs(w.spinVelocity) + frame.rolling;
  return torque * seconds / frame.inertia;
}

// Takes up to `capacity` out of the spin; leaves in `capacity` what was not needed.
void ResistSpin(TyreWheel& w, double& capacity) {
  const double used = std::min(std::abs(w.spinVelocity), capacity);
  w.spinVelocity -= Sign(w.spinVelocity) * used;
  capacity -= used;
}

void AdvanceAngle(TyreWheel& w, double seconds) {
  w.spinAngle += w.spinVelocity * seconds;
  if (w.spinAngle >= kTwoPi && w.spinAngle < 2.0 * kTwoPi) {
    // Past one turn by less than another, as a sub-step leaves it: taking the turn off is exact
    // there (the difference of two numbers within a factor of two of each other), so it is what
    // fmod would give, without its cost.
    w.spinAngle -= kTwoPi;
  } else if (w.spinAngle >= kTwoPi || w.spinAngle < 0.0) {
    w.spinAngle = std::fmod(w.spinAngle, kTwoPi);
    if (w.spinAngle < 0.0) w.spinAngle += kTwoPi;
  }
}

// A force that would drive the slip speed `slipSpeed` to zero at `response` (m/s per N·s) is
// taken as its mean over the sub-step while the slip closes (the trapezoid rule: the force at the
// start and at the end of the sub-step, weighed alike): f / (1 + x / 2), with x = f / slipSpeed *
// response * seconds the share of the slip the unchanged force would close. That is second-order
// in the sub-step, so long sub-steps end where many short ones do. Once the force would close the
// slip in less than half a sub-step (x > 2) it closes it exactly (f / x), and never reverses it:
// no jitter at standstill.
double Implicit(double force, double slipSpeed, double response, double seconds) {
  if (std::abs(slipSpeed) < 1e-9 || force == 0.0) return 0.0;
  const double stiffness = force / slipSpeed;  // same sign as the slip: >= 0
  const double closing = std::max(0.0, stiffness) * response * seconds;
  return closing <= 2.0 ? force / (1.0 + 0.5 * closing) : force / closing;
}

// `sharing` tyres push the chassis at once: each sees the chassis respond that many times as much.
// A wheel in the air has no contact terms: they stay zero.
TyreFrame MakeFrame(const TyreWheel& w, const ChassisState& chassis, float sharing) {
  TyreFrame frame{};
  if (!w.grounded) return frame;
  const GroundContact& c = w.contact;
  frame.forwardArm = glm::cross(c.point - chassis.centerOfMass, c.forward);
  frame.sidewaysArm = glm::cross(c.point - chassis.centerOfMass, c.sideways);
  if (chassis.movable()) {
    const float floor = chassis.inverseMass * 0.1f;
    frame.forwardSpin = chassis.AngularResponse(c.forcePoint, c.forward);
    frame.sidewaysSpin = chassis.AngularResponse(c.forcePoint, c.sideways);
    frame.forwardResponse = sharing * std::max(floor, chassis.inverseMass + glm::dot(frame.forwardSpin, frame.forwardArm));
    frame.sidewaysResponse =
        sharing * std::max(floor, chassis.inverseMass + glm::dot(frame.sidewaysSpin, frame.sidewaysArm));
  }
  frame.circle = std::max(w.forwardCurve->Peak(), w.sidewaysCurve->Peak()) * w.load;
  return frame;
}

// What every sub-step of this step shares: motor spin, resistance torques and the spin's part
// in closing the forward slip.
void FixSpinTerms(const TyreWheel& w, double seconds, TyreFrame& frame) {
  frame.motorSpin = w.motorTorque * seconds / w.inertia;
  frame.brake = std::max(0.0f, w.brakeTorque);
  frame.damping = w.dampingRate;
  frame.rolling = w.grounded ? w.rollingResistance * w.load * w.radius : 0.0;
  frame.inertia = w.inertia;
  const double spinResponse = static_cast<double>(w.radius) * w.radius / w.inertia;
  frame.forwardSlipResponse = spinResponse + frame.forwardResponse;
}

void SpinFree(TyreWheel& w, const TyreFrame& frame, double seconds) {
  double capacity = ResistanceCapacity(w, frame, seconds);
  w.spinVelocity += frame.motorSpin;
  ResistSpin(w, capacity);
  AdvanceAngle(w, seconds);
}

// The tyre force of one grounded wheel over a sub-step, from the chassis' motion at the start of
// the sub-step. Spins the wheel by motor and brake first; returns the forward part of the force.
double TyreForce(TyreWheel& w, const TyreFrame& frame, const ChassisState& chassis, double seconds, double& capacity,
                 double& sideways) {
  const GroundContact& c = w.contact;
  // The brake meets the motor before the tyre does: a held wheel never nudges the vehicle.
  w.spinVelocity += frame.motorSpin;
  ResistSpin(w, capacity);

  const Vec3 slide = chassis.linearVelocity - c.groundVelocity;
  const double along = glm::dot(slide, c.forward) + glm::dot(chassis.angularVelocity, frame.forwardArm);
  const double across = glm::dot(slide, c.sideways) + glm::dot(chassis.angularVelocity, frame.sidewaysArm);
  const double reference = std::max(std::abs(along), static_cast<double>(kMinSlipSpeed));
  const double surplus = w.spinVelocity * w.radius - along;  // wheel surface ahead of the ground
  w.forwardSlip = static_cast<float>(surplus / reference);
  w.sidewaysSlip = static_cast<float>(across / reference);

  double push = Sign(surplus) * w.forwardCurve->Evaluate(w.forwardSlip) * w.load;
  double grip = -Sign(across) * w.sidewaysCurve->Evaluate(w.sidewaysSlip) * w.load;
  // Well inside the friction circle (by a millionth of its area, far more than the square root
  // rounds) its length is not needed, and the sub-step need not wait for it.
  const double squared = push * push + grip * grip;
  const double circle = frame.circle;
  if (!(squared <= circle * circle * (1.0 - 1e-6))) {
    const double combined = std::sqrt(squared);
    if (combined > frame.circle && combined > 0.0) {
      push *= frame.circle / combined;
      grip *= frame.circle / combined;
    }
  }
  // The forward slip closes through the wheel's spin and the chassis together.
  push = Implicit(push, surplus, frame.forwardSlipResponse, seconds);
  sideways = -Implicit(-grip, across, frame.sidewaysResponse, seconds);
  return push;
}

// All grounded tyres of a sub-step act together, from the same chassis motion: the result does
// not depend on the order of the wheels (one after another, the first wheels would always get
// the larger share and steer the vehicle slowly to one side).
void SubStep(std::span<TyreWheel> wheels, const TyreFrame* frames, ChassisState& chassis, double seconds) {
  constexpr size_t kMaxWheels = 16;
  double pushes[kMaxWheels];
  double grips[kMaxWheels];
  double capacities[kMaxWheels];
  for (size_t i = 0; i < wheels.size(); ++i) {
    if (!wheels[i].grounded) continue;
    capacities[i] = ResistanceCapacity(wheels[i], frames[i], seconds);
    pushes[i] = TyreForce(wheels[i], frames[i], chassis, seconds, capacities[i], grips[i]);
  }
  for (size_t i = 0; i < wheels.size(); ++i) {
    TyreWheel& w = wheels[i];
    if (!w.grounded) {
      SpinFree(w, frames[i], seconds);
      continue;
    }
    const auto push = static_cast<float>(pushes[i] * seconds);
    const auto grip = static_cast<float>(grips[i] * seconds);
    const Vec3 impulse = w.contact.forward * push + w.contact.sideways * grip;
    if (chassis.movable()) {
      chassis.linearVelocity += impulse * chassis.inverseMass;
      chassis.angularVelocity += frames[i].forwardSpin * push + frames[i].sidewaysSpin * grip;
    }
    w.groundImpulse += impulse;
    w.spinVelocity -= pushes[i] * w.radius * seconds / w.inertia;
    ResistSpin(w, capacities[i]);  // what the brake has left holds against the road
    AdvanceAngle(w, seconds);
  }
}

}  // namespace

namespace {

// The soft-constraint form of one suspension: C = rest - compression (negative while pressed in)
// and Cdot = separating speed along the normal; an impulse P changes Cdot by response x P.
struct SuspensionRow {
  double position = 0.0;  // C
  double bias = 0.0;      // beta / h: how much of C to close per second
  double softness = 0.0;  // gamma
  double response = 0.0;
  double inverseDenominator = 0.0;  // 1 / (response + softness)
  Vec3 arm{0, 0, 0};      // (force point - centre of mass) x normal: how spin moves the point
  Vec3 spin{0, 0, 0};     // angular velocity change per unit impulse
};

SuspensionRow MakeRow(const SuspensionWheel& w, const ChassisState& chassis, double h) {
  const SuspensionSettings& s = w.settings;
  // Spring and bump stop as one spring: stiffness k around the rest compression.
  const double target = std::clamp(s.targetPosition, 0.0f, 1.0f) * s.travel;
  double k = std::max(0.0f, s.spring);
  double rest = target;
  if (w.contact.compression > s.travel) {
    const double bump = kBumpStopStiffness * k;
    rest = (k * target + bump * s.travel) / (k + bump);
    k += bump;
  }
  const double c = std::max(0.0f, s.damper);
  SuspensionRow row;
  row.position = rest - w.contact.compression;
  if (c + h * k <= 0.0) return row;
  row.softness = 1.0 / (h * (c + h * k));
  row.bias = k / (c + h * k);
  row.arm = glm::cross(w.contact.forcePoint - chassis.centerOfMass, w.contact.normal);
  row.spin = chassis.AngularResponse(w.contact.forcePoint, w.contact.normal);
  row.response = chassis.inverseMass + glm::dot(row.spin, row.arm);
  row.inverseDenominator = 1.0 / (row.response + row.softness);
  return row;
}

// The relaxation the exact solve falls back on should it not settle: passes over the wheels,
// each correcting what the others did.
void RelaxSuspension(std::span<const SuspensionWheel> wheels, const SuspensionRow* rows, const ChassisState& chassis,
                     double* impulses) {
  ChassisState moving = chassis;
  for (size_t i = 0; i < wheels.size(); ++i) impulses[i] = 0.0;
  for (int pass = 0; pass < kSuspensionPasses; ++pass) {
    for (size_t i = 0; i < wheels.size(); ++i) {
      const SuspensionRow& row = rows[i];
      if (row.softness <= 0.0) continue;
      const GroundContact& c = wheels[i].contact;
      const double speed = glm::dot(moving.linearVelocity - c.groundVelocity, c.normal) +
                           glm::dot(moving.angularVelocity, row.arm);
      const double change = -(speed + row.bias * row.position + row.softness * impulses[i]) * row.inverseDenominator;
      const double total = std::max(0.0, impulses[i] + change);
      const auto applied = static_cast<float>(total - impulses[i]);
      moving.linearVelocity += c.normal * (applied * moving.inverseMass);
      moving.angularVelocity += row.spin * applied;
      impulses[i] = total;
    }
  }
}

}  // namespace

void SolveSuspension(std::span<SuspensionWheel> wheels, ChassisState& chassis, float seconds) {
  SuspensionRow rows[kMaxContactRows];
  const size_t n = std::min(wheels.size(), kMaxContactRows);
  const double h = seconds;
  for (size_t i = 0; i < n; ++i) {
    wheels[i].impulse = 0.0f;
    rows[i] = MakeRow(wheels[i], chassis, h);
  }
  if (h <= 0.0 || !chassis.movable()) return;
  // The rows that can push (a spring with neither stiffness nor damping never does), as one
  // problem: each row's approach speed changes by its response to every row's impulse, and by
  // its softness times its own.
  size_t active[kMaxContactRows];
  size_t m = 0;
  for (size_t i = 0; i < n; ++i) {
    if (rows[i].softness > 0.0) active[m++] = i;
  }
  if (m == 0) return;
  double k[kMaxContactRows * kMaxContactRows];
  double q[kMaxContactRows];
  double solved[kMaxContactRows];
  for (size_t a = 0; a < m; ++a) {
    const SuspensionRow& row = rows[active[a]];
    const GroundContact& c = wheels[active[a]].contact;
    const double speed = glm::dot(chassis.linearVelocity - c.groundVelocity, c.normal) +
                         glm::dot(chassis.angularVelocity, row.arm);
    q[a] = speed + row.bias * row.position;
    for (size_t b = 0; b < m; ++b) {
      const SuspensionRow& other = rows[active[b]];
      const Vec3& push = wheels[active[b]].contact.normal;
      k[a * m + b] = chassis.inverseMass * static_cast<double>(glm::dot(c.normal, push)) +
                     static_cast<double>(glm::dot(other.spin, row.arm));
    }
    k[a * m + a] += row.softness;
  }
  double impulses[kMaxContactRows] = {};
  if (SolveContactLcp(m, k, q, solved)) {
    for (size_t a = 0; a < m; ++a) impulses[active[a]] = std::max(0.0, solved[a]);
  } else {
    RelaxSuspension(wheels.first(n), rows, chassis, impulses);
  }
  for (size_t i = 0; i < n; ++i) {
    const auto applied = static_cast<float>(impulses[i]);
    chassis.linearVelocity += wheels[i].contact.normal * (applied * chassis.inverseMass);
    chassis.angularVelocity += rows[i].spin * applied;
    wheels[i].impulse = applied;
  }
}

void StepTyres(std::span<TyreWheel> wheels, ChassisState& chassis, float seconds) {
  if (seconds <= 0.0f) return;
  const int count = std::clamp(static_cast<int>(std::ceil(seconds / kMaxSubStep)), 1, kMaxSubSteps);
  const double h = static_cast<double>(seconds) / count;

  constexpr size_t kMaxWheels = 16;
  TyreFrame frames[kMaxWheels];
  const size_t n = std::min(wheels.size(), kMaxWheels);
  const auto grounded = static_cast<float>(std::count_if(wheels.begin(), wheels.begin() + static_cast<long>(n),
                                                          [](const TyreWheel& w) { return w.grounded; }));
  for (size_t i = 0; i < n; ++i) {
    TyreWheel& w = wheels[i];
    w.groundImpulse = math::kZero;
    w.forwardSlip = 0.0f;
    w.sidewaysSlip = 0.0f;
    w.inertia = std::max(w.inertia, 1e-4f);
    frames[i] = MakeFrame(w, chassis, grounded);
    FixSpinTerms(w, h, frames[i]);
  }
  for (int step = 0; step < count; ++step) SubStep(wheels.first(n), frames, chassis, h);
}

}  // namespace host::wheels

#include "vehicle/car_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/core/frame_output.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/effects/wheel_effects.h"
#include "host/math/angle_below.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "vehicle/wheel_mesh_poses.h"

namespace vehicle {

using host::Vec3;
using host::WheelCollider;
using host::WheelHit;
namespace math = host::math;

namespace {

constexpr float kMphPerMetrePerSecond = 2.23693629f;
constexpr float kKphPerMetrePerSecond = 3.6f;

// Rises quickly at first, then levels out: the low end of the rev range climbs fast in low gears.
float CurveFactor(float factor) { return 1.0f - (1.0f - factor) * (1.0f - factor); }
// Linear interpolation without clamping the fraction.
float ULerp(float from, float to, float value) { return (1.0f - value) * from + value * to; }

}  // namespace

void CarController::Start() {
  if (WheelCollider* wheel = m_WheelColliders[0].Get()) {
    if (host::Rigidbody* body = wheel->attachedRigidbody()) body->SetCenterOfMass(m_CentreOfMassOffset);
  }
  m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
  m_Rigidbody = gameObject().GetComponent<host::Rigidbody>();
  m_CurrentTorque = m_FullTorqueOverAllWheels - (m_TractionControl * m_FullTorqueOverAllWheels);
}

float CarController::CurrentSpeed() const { return math::Magnitude(BodyVelocity()) * kMphPerMetrePerSecond; }

Vec3 CarController::BodyVelocity() const {
  const host::Rigidbody* body = m_Rigidbody.Get();
  return body ? body->velocity() : math::kZero;
}

void CarController::OnEnable() { scene().System<WheelMeshPoses>().Add(*this); }

void CarController::OnDisable() {
  if (WheelMeshPoses* poses = scene().FindSystem<WheelMeshPoses>()) poses->Remove(*this);
}

void CarController::Move(float steering, float accel, float footbrake, float handbrake) {
  if (host::FrameOutput::drawn()) PlaceWheelMeshes();

  steering = std::clamp(steering, -1.0f, 1.0f);
  accelInput_ = accel = std::clamp(accel, 0.0f, 1.0f);
  brakeInput_ = footbrake = 0.0f - std::clamp(footbrake, -1.0f, 0.0f);
  handbrake = std::clamp(handbrake, 0.0f, 1.0f);

  m_SteerAngle = steering * m_MaximumSteerAngle;
  for (int slot : {0, 1}) {
    if (WheelCollider* wheel = m_WheelColliders[slot].Get()) wheel->steerAngle = m_SteerAngle;
  }

  SteerHelper();
  ApplyDrive(accel, footbrake);
  CapSpeed();

  // With the handbrake off the rear brakes keep whatever ApplyDrive left them.
  if (handbrake > 0.0f) {
    const float torque = handbrake * m_MaxHandbrakeTorque;
    for (int slot : {2, 3}) {
      if (WheelCollider* wheel = m_WheelColliders[slot].Get()) wheel->brakeTorque = torque;
    }
  }

  CalculateRevs();
  GearChanging();
  AddDownForce();
  CheckForWheelSpin();
  TractionControl();
}

void CarController::PlaceWheelMeshes() {
  for (size_t i = 0; i < 4; ++i) {
    WheelCollider* wheel = m_WheelColliders[i].Get();
    host::SceneObject* mesh = m_WheelMeshes[i].Get();
    if (!wheel || !mesh) continue;
    Vec3 position;
    host::Quat rotation;
    wheel->GetWorldPose(position, rotation);
    mesh->transform().SetPositionAndRotation(position, rotation);
  }
}

// Turns the velocity with the body's yaw change, so the vehicle goes where it points; skipped
// while any wheel is off the ground, and across the 0/360 seam (or a jump of 10 degrees or more).
void CarController::SteerHelper() {
  for (const auto& wheel : m_WheelColliders) {
    WheelHit hit;
    if (wheel) wheel->GetGroundHit(hit);
    if (math::NearlyEqual(hit.normal, math::kZero)) return;
  }
  const float yaw = math::EulerYaw(transform().rotation());
  if (std::abs(m_OldRotation - yaw) < 10.0f) {
    if (host::Rigidbody* body = m_Rigidbody.Get()) {
      const float turn = (yaw - m_OldRotation) * m_SteerHelper;
      body->SetVelocity(math::AngleAxis(turn, math::kUp) * body->velocity());
    }
  }
  m_OldRotation = yaw;
}

void CarController::ApplyDrive(float accel, float footbrake) {
  const auto setMotor = [&](std::initializer_list<int> slots, float torque) {
    for (int slot : slots) {
      if (WheelCollider* wheel = m_WheelColliders[slot].Get()) wheel->motorTorque = torque;
    }
  };
  switch (m_CarDriveType) {
    case CarDriveType::FourWheelDrive: setMotor({0, 1, 2, 3}, accel * (m_CurrentTorque * 0.25f)); break;
    case CarDriveType::FrontWheelDrive: setMotor({1, 0}, accel * (m_CurrentTorque * 0.5f)); break;
    case CarDriveType::RearWheelDrive: setMotor({3, 2}, accel * (m_CurrentTorque * 0.5f)); break;
    default: break;  // an unknown drive type sets no motor torque this step
  }

  const float mph = CurrentSpeed();
  const Vec3 velocity = BodyVelocity();
  const Vec3 forward = transform().forward();
  // A standing vehicle (zero velocity) counts as both moving forward and rolling back.
  static const math::AngleBelow kWithin50(50.0f);
  static const math::AngleBelow kWithin5(5.0f);
  const bool movingForward = kWithin50(forward, velocity);
  const bool rollingBack = kWithin5(-forward, velocity);
  for (int slot = 0; slot < 4; ++slot) ApplyFootbrake(slot, accel, footbrake, mph, movingForward, rollingBack);
}

void CarController::ApplyFootbrake(int slot, float accel, float footbrake, float mph, bool forward,
                                   bool rollingBack) {
  WheelCollider* wheel = m_WheelColliders[static_cast<size_t>(slot)].Get();
  if (!wheel) return;
  if (!advancedGears) {
    // Brakes above 5 mph going forward; otherwise the footbrake drives all four wheels backwards.
    if (mph > 5.0f && forward) {
      wheel->brakeTorque = m_BrakeTorque * footbrake;
    } else if (footbrake > 0.0f) {
      wheel->brakeTorque = 0.0f;
      wheel->motorTorque = -(m_ReverseTorque * footbrake);
    }
    return;
  }
  if (mph > 0.0f && forward) {
    wheel->brakeTorque = m_BrakeTorque * footbrake;
  } else if (footbrake > 0.0f) {
    wheel->brakeTorque = 0.0f;
  }
  if (footbrake == 0.0f) reverseChecked = false;
  // Once per footbrake press: only a press that begins (nearly) at a standstill reverses.
  if (footbrake > 0.0f && !reverseChecked) {
    reverseChecked = true;
    reverse = mph < 0.1f;
  }
  if (accel > 0.0f) {
    reverse = false;
    // Accelerating while rolling straight back (or from a dead stop) locks the rear wheels.
    if (rollingBack) {
      for (int rear : {2, 3}) {
        if (WheelCollider* w = m_WheelColliders[static_cast<size_t>(rear)].Get()) {
          w->brakeTorque = m_MaxHandbrakeTorque * accel;
        }
      }
    }
  }
  if (reverse) wheel->motorTorque = -(m_ReverseTorque * footbrake);
}

// The cap scales the whole velocity, the vertical part included.
void CarController::CapSpeed() {
  host::Rigidbody* body = m_Rigidbody.Get();
  const Vec3 velocity = BodyVelocity();
  speed = math::Magnitude(velocity);
  float factor;
  switch (m_SpeedType) {
    case SpeedType::MPH: factor = kMphPerMetrePerSecond; break;
    case SpeedType::KPH: factor = kKphPerMetrePerSecond; break;
    default: return;  // an unknown unit leaves `speed` in metres per second, uncapped
  }
  speed *= factor;
  if (speed > m_Topspeed && body) body->SetVelocity((m_Topspeed / factor) * math::Normalized(velocity));
}

void CarController::CalculateGearFactor() {
  const float gears = static_cast<float>(NoOfGears);
  const float ratio = std::abs(CurrentSpeed() / MaxSpeed());
  const float target = math::InverseLerp(m_GearNum / gears, (m_GearNum + 1) / gears, ratio);
  m_GearFactor = math::Lerp(m_GearFactor, target, host::Time::DeltaTime() * 5.0f);
}

// Revs climb through each gear's band; the band itself moves up the range with the gear.
void CarController::CalculateRevs() {
  CalculateGearFactor();
  const float gearNumFactor = m_GearNum / static_cast<float>(NoOfGears);
  const float revsRangeMin = ULerp(0.0f, m_RevRangeBoundary, CurveFactor(gearNumFactor));
  const float revsRangeMax = ULerp(m_RevRangeBoundary, 1.0f, gearNumFactor);
  revs_ = ULerp(revsRangeMin, revsRangeMax, m_GearFactor);
}

// The gears split the speed range into equal bands; at most one change per step.
void CarController::GearChanging() {
  const float ratio = std::abs(CurrentSpeed() / MaxSpeed());
  const int gear = m_GearNum;
  const float gears = static_cast<float>(NoOfGears);
  if (gear > 0 && ratio < gear / gears) m_GearNum = gear - 1;
  if (ratio > (gear + 1) / gears && gear < NoOfGears - 1) m_GearNum = m_GearNum + 1;
}

void CarController::AddDownForce() {
  WheelCollider* wheel = m_WheelColliders[0].Get();
  host::Rigidbody* body = wheel ? wheel->attachedRigidbody() : nullptr;
  if (!body) return;
  body->AddForce(-transform().up() * m_Downforce * math::Magnitude(body->velocity()));
}

void CarController::CheckForWheelSpin() {
  for (size_t i = 0; i < 4; ++i) {
    WheelCollider* wheel = m_WheelColliders[i].Get();
    host::WheelEffects* effects = m_WheelEffects[i].Get();
    if (!wheel || !effects) continue;
    WheelHit hit;
    wheel->GetGroundHit(hit);
    if (std::abs(hit.forwardSlip) >= m_SlipLimit || std::abs(hit.sidewaysSlip) >= m_SlipLimit) {
      effects->EmitTyreSmoke();
      // One skid sound per vehicle is enough.
      if (!AnySkidSoundPlaying()) effects->PlayAudio();
      continue;
    }
    if (effects->PlayingAudio()) effects->StopAudio();
    effects->EndSkidTrail();
  }
}

bool CarController::AnySkidSoundPlaying() const {
  return std::any_of(m_WheelEffects.begin(), m_WheelEffects.end(),
                     [](const auto& effects) { return effects && effects->PlayingAudio(); });
}

void CarController::TractionControl() {
  const auto adjust = [&](std::initializer_list<int> slots) {
    for (int slot : slots) {
      WheelHit hit;
      if (WheelCollider* wheel = m_WheelColliders[static_cast<size_t>(slot)].Get()) wheel->GetGroundHit(hit);
      AdjustTorque(hit.forwardSlip);
    }
  };
  switch (m_CarDriveType) {
    case CarDriveType::FourWheelDrive: adjust({0, 1, 2, 3}); break;
    case CarDriveType::RearWheelDrive: adjust({2, 3}); break;
    case CarDriveType::FrontWheelDrive: adjust({0, 1}); break;
    default: break;
  }
}

// Only wheelspin counts (the slip's sign matters); a spinning vehicle can dip below zero for one
// evaluation, after which the next one always raises the torque again.
void CarController::AdjustTorque(float forwardSlip) {
  if (forwardSlip >= m_SlipLimit && m_CurrentTorque >= 0.0f) {
    m_CurrentTorque -= 10.0f * m_TractionControl;
  } else {
    m_CurrentTorque += 10.0f * m_TractionControl;
    if (m_CurrentTorque > m_FullTorqueOverAllWheels) m_CurrentTorque = m_FullTorqueOverAllWheels;
  }
}

void CarController::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace vehicle

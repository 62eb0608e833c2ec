#include "vehicle/car_ai_control.h"

#include <algorithm>
#include <cmath>

#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/math/noise.h"
#include "host/physics/collision.h"
#include "host/physics/rigidbody.h"
#include "vehicle/car_controller.h"

namespace vehicle {

using host::Vec3;
namespace math = host::math;

namespace {

// A caution share whose scale is 0 counts as no caution rather than a division by zero.
float Share(float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; }

}  // namespace

CarAIControl::CarAIControl() {
  // Drawn once, at creation, from the seeded source: each vehicle weaves on its own stretch of
  // the noise, and a race run twice with one seed weaves the same.
  m_RandomPerlin = math::Random::Shared().Value() * 100.0f;
}

void CarAIControl::Awake() {
  m_CarController = gameObject().GetComponent<CarController>();
  m_Rigidbody = gameObject().GetComponent<host::Rigidbody>();
}

void CarAIControl::SetTarget(host::Transform* target) {
  m_Target = target;
  m_Driving = true;
}

void CarAIControl::FixedUpdate() {
  CarController* car = m_CarController.Get();
  if (!car) return;
  host::Transform* target = m_Target.Get();
  if (!target || !m_Driving) {
    StandOnTheBrakes();
    return;
  }

  const float gameTime = static_cast<float>(host::Time::GameTime());
  float desiredSpeed = DesiredSpeed(HeadingReference(), *target);
  const Vec3 aim = AimPoint(*target, gameTime, desiredSpeed);
  const float accel = AccelInput(desiredSpeed, gameTime);

  const Vec3 local = transform().InverseTransformPoint(aim);
  const float bearing = std::atan2(local.x, local.z) * math::kRad2Deg;
  steer = std::clamp(bearing * m_SteerSensitivity, -1.0f, 1.0f);

  // One combined input: its positive part is the accelerator, its negative part the footbrake.
  car->Move(steer, accel, accel, 0.0f);

  if (m_StopWhenTargetReached && math::Magnitude(local) < m_ReachTargetThreshold) m_Driving = false;
}

void CarAIControl::StandOnTheBrakes() {
  if (CarController* car = m_CarController.Get()) car->Move(0.0f, 0.0f, -1.0f, 1.0f);
}

// Facing is a poor guide once the vehicle slides, so above a tenth of the top speed (read in
// metres per second, as the drive model's speed unit is never converted here) the direction of
// travel takes over.
Vec3 CarAIControl::HeadingReference() const {
  const Vec3 facing = transform().forward();
  const host::Rigidbody* body = m_Rigidbody.Get();
  if (!body) return facing;
  const Vec3 velocity = body->velocity();
  return math::Magnitude(velocity) > m_CarController->MaxSpeed() * 0.1f ? velocity : facing;
}

float CarAIControl::SpinMeasure() const {
  const host::Rigidbody* body = m_Rigidbody.Get();
  return body ? math::Magnitude(body->angularVelocity()) * m_CautiousAngularVelocityFactor : 0.0f;
}

float CarAIControl::DesiredSpeed(const Vec3& heading, const host::Transform& target) const {
  const float top = m_CarController->MaxSpeed();
  float caution = 0.0f;
  switch (m_BrakeCondition) {
    case BrakeCondition::TargetDirectionDifference: {
      const float corner = math::Angle(target.forward(), heading);
      caution = math::Clamp01(Share(std::max(SpinMeasure(), corner), m_CautiousMaxAngle));
      break;
    }
    case BrakeCondition::TargetDistance: {
      const float distance = math::Distance(target.position(), transform().position());
      const float distanceCaution = math::Clamp01(Share(m_CautiousMaxDistance - distance, m_CautiousMaxDistance));
      caution = std::max(math::Clamp01(Share(SpinMeasure(), m_CautiousMaxAngle)), distanceCaution);
      break;
    }
    case BrakeCondition::NeverBrake:
    default:
      return top;
  }
  return top + (top * m_CautiousSpeedFactor - top) * caution;
}

// While avoiding another vehicle the aim swerves to the side away from it and the desired speed
// takes the avoidance slowdown; otherwise the aim weaves smoothly from side to side.
Vec3 CarAIControl::AimPoint(const host::Transform& target, float gameTime, float& desiredSpeed) const {
  Vec3 aim = target.position();
  if (gameTime < m_AvoidOtherCarTime) {
    desiredSpeed *= m_AvoidOtherCarSlowdown;
    return aim + target.right() * m_AvoidPathOffset;
  }
  const float weave = 2.0f * math::PerlinNoise(gameTime * m_LateralWanderSpeed, m_RandomPerlin) - 1.0f;
  return aim + target.right() * (weave * m_LateralWanderDistance);
}

float CarAIControl::AccelInput(float desiredSpeed, float gameTime) const {
  const float speed = m_CarController->CurrentSpeed();
  const float sensitivity = desiredSpeed < speed ? m_BrakeSensitivity : m_AccelSensitivity;
  const float accel = std::clamp((desiredSpeed - speed) * sensitivity, -1.0f, 1.0f);
  const float noise = math::PerlinNoise(gameTime * m_AccelWanderSpeed, m_RandomPerlin);
  return accel * ((1.0f - m_AccelWanderAmount) + noise * m_AccelWanderAmount);
}

// Any vehicle with a driver counts, the player's too (theirs is switched off during a race).
void CarAIControl::OnCollisionStay(host::Collision& contact) {
  const host::Rigidbody* otherBody = contact.rigidbody.Get();
  if (!otherBody || !otherBody->gameObject().GetComponent<CarAIControl>()) return;

  m_AvoidOtherCarTime = static_cast<float>(host::Time::GameTime()) + 1.0f;
  const Vec3 other = otherBody->transform().position();
  const bool otherAhead = math::Angle(transform().forward(), other - transform().position()) < 90.0f;
  m_AvoidOtherCarSlowdown = otherAhead ? 0.5f : 1.0f;

  const Vec3 local = transform().InverseTransformPoint(other);
  const float side = std::atan2(local.x, local.z) >= 0.0f ? 1.0f : -1.0f;
  m_AvoidPathOffset = -m_LateralWanderDistance * side;
}

void CarAIControl::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace vehicle

#pragma once
// The computer driver of a vehicle. Every physics step it works out a steering input and one
// combined accelerator/brake input from the target its route tracker moves ahead of it, the
// vehicle's speed and a little smooth noise, and hands them to the drive model. It slows down
// for sharp or near targets and for spinning, weaves slightly, and while it touches another
// computer-driven vehicle drops behind it or swerves past it.
//
// Every driving AI driver publishes its latest steering input in the one static `steer`, which
// the opponents' handlebars follow.

#include <cstdint>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/transform_ref.h"

namespace host {
class Collision;
class Rigidbody;
}  // namespace host

namespace vehicle {

class CarController;

// What makes the driver cautious.
enum class BrakeCondition : int32_t {
  NeverBrake = 0,                 ///< always wants the top speed
  TargetDirectionDifference = 1,  ///< slows for a target heading away from the direction of travel
  TargetDistance = 2,             ///< slows for a near target
};

class CarAIControl final : public host::Component {
  DL_COMPONENT(CarAIControl)
 public:
  /// last steering input any AI driver computed, -1..1, positive to the right; starts at 0 and
  /// outlives scene loads
  static inline float steer = 0.0f;

  CarAIControl();

  // --- set in the level ------------------------------------------------------------------------
  float m_CautiousSpeedFactor = 0.05f;           ///< share of the top speed wanted at full caution
  float m_CautiousMaxAngle = 50.0f;              ///< degrees of heading difference or spin at full caution
  float m_CautiousMaxDistance = 100.0f;          ///< metres of target distance at and beyond which distance caution is 0
  float m_CautiousAngularVelocityFactor = 30.0f; ///< degrees of spin measure per rad/s of body rotation
  float m_SteerSensitivity = 0.05f;              ///< steering input per degree of target bearing
  float m_AccelSensitivity = 0.04f;              ///< accelerator input per mph of speed shortfall
  float m_BrakeSensitivity = 1.0f;               ///< brake input per mph of speed excess
  float m_LateralWanderDistance = 3.0f;          ///< metres of sideways weave; also the swerve when avoiding
  float m_LateralWanderSpeed = 0.1f;             ///< time scale of the weaving noise, per second
  float m_AccelWanderAmount = 0.1f;              ///< depth of the accelerator noise, 0..1
  float m_AccelWanderSpeed = 0.1f;               ///< time scale of the accelerator noise, per second
  BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
  bool m_Driving = false;                        ///< drives; when false it stands on the brakes
  host::TransformRef m_Target;                   ///< the aim: the route tracker's target
  bool m_StopWhenTargetReached = false;          ///< stops driving once within m_ReachTargetThreshold
  float m_ReachTargetThreshold = 2.0f;           ///< metres

  // Aims at `target` and starts driving.
  void SetTarget(host::Transform* target);

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionStay(host::Collision& contact) override;
  void Describe(host::FieldSink& out) const override;

  // --- run-time state, read-only ---------------------------------------------------------------
  float RandomPerlin() const { return m_RandomPerlin; }
  float AvoidOtherCarTime() const { return m_AvoidOtherCarTime; }
  float AvoidOtherCarSlowdown() const { return m_AvoidOtherCarSlowdown; }
  float AvoidPathOffset() const { return m_AvoidPathOffset; }

 private:
  void StandOnTheBrakes();
  host::Vec3 HeadingReference() const;
  float DesiredSpeed(const host::Vec3& heading, const host::Transform& target) const;
  float SpinMeasure() const;
  host::Vec3 AimPoint(const host::Transform& target, float gameTime, float& desiredSpeed) const;
  float AccelInput(float desiredSpeed, float gameTime) const;

  float m_RandomPerlin = 0.0f;          ///< noise offset 0..100, drawn once so vehicles weave apart
  host::Ref<CarController> m_CarController;
  float m_AvoidOtherCarTime = 0.0f;     ///< game time until which the avoidance offset applies, seconds
  float m_AvoidOtherCarSlowdown = 0.0f; ///< desired-speed multiplier while avoiding (0.5 or 1)
  float m_AvoidPathOffset = 0.0f;       ///< sideways aim shift while avoiding, metres (negative = left)
  host::Ref<host::Rigidbody> m_Rigidbody;
};

}  // namespace vehicle

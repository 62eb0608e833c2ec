#pragma once
// The computer driver's tunables: what a level sets on each opponent's CarAIControl. The driver
// is made of this struct, so the tuning has one home; the level's data reader and the state dump
// walk the same list of fields (ForEachTunable).

#include <cstdint>
#include <string_view>

namespace vehicle {

// What makes the driver cautious.
enum class BrakeCondition : int32_t {
  NeverBrake = 0,                 ///< always wants the top speed
  TargetDirectionDifference = 1,  ///< slows for a target heading away from the direction of travel
  TargetDistance = 2,             ///< slows for a near target
};

struct CarAITuning {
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

  bool operator==(const CarAITuning&) const = default;

  // Every tunable once, in order: visit(field name, key in the vehicle data, member).
  template <class Self, class Visit>
  static void ForEachTunable(Self& self, Visit&& visit) {
    visit("m_CautiousSpeedFactor", "cautious_speed_factor", self.m_CautiousSpeedFactor);
    visit("m_CautiousMaxAngle", "cautious_max_angle", self.m_CautiousMaxAngle);
    visit("m_CautiousMaxDistance", "cautious_max_distance", self.m_CautiousMaxDistance);
    visit("m_CautiousAngularVelocityFactor", "cautious_angular_velocity_factor", self.m_CautiousAngularVelocityFactor);
    visit("m_SteerSensitivity", "steer_sensitivity", self.m_SteerSensitivity);
    visit("m_AccelSensitivity", "accel_sensitivity", self.m_AccelSensitivity);
    visit("m_BrakeSensitivity", "brake_sensitivity", self.m_BrakeSensitivity);
    visit("m_LateralWanderDistance", "lateral_wander_distance", self.m_LateralWanderDistance);
    visit("m_LateralWanderSpeed", "lateral_wander_speed", self.m_LateralWanderSpeed);
    visit("m_AccelWanderAmount", "accel_wander_amount", self.m_AccelWanderAmount);
    visit("m_AccelWanderSpeed", "accel_wander_speed", self.m_AccelWanderSpeed);
    visit("m_BrakeCondition", "brake_condition", self.m_BrakeCondition);
  }
};

}  // namespace vehicle

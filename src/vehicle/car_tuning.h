#pragma once
// The drive model's tunables: what a level sets on each vehicle's CarController, and what the
// upgrades (top speed, torque, steering help) and the race standings (opponent torque) rewrite.
// CarController is made of this struct, so a vehicle's tuning has one home; the level's data
// reader and the state dump walk the same list of fields (ForEachTunable).

#include <string_view>

#include "host/math/math.h"
#include "vehicle/car_drive_types.h"

namespace vehicle {

struct CarTuning {
  CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
  host::Vec3 m_CentreOfMassOffset{0, 0, 0};  ///< centre of mass of the body, local frame, metres
  float m_MaximumSteerAngle = 0.0f;          ///< front steer angle at full steering, degrees
  float m_SteerHelper = 0.0f;                ///< share of each yaw change also given to the velocity, 0..1
  float m_TractionControl = 0.0f;            ///< each wheel evaluation moves the torque by 10 x this
  float m_FullTorqueOverAllWheels = 0.0f;    ///< total drive torque at full throttle, N·m; the ceiling
  float m_ReverseTorque = 0.0f;              ///< reverse motor torque per wheel at full footbrake, N·m
  float m_MaxHandbrakeTorque = 0.0f;         ///< handbrake torque per rear wheel; replaced at start
  float m_Downforce = 100.0f;                ///< downforce per metre per second of speed, newtons
  SpeedType m_SpeedType = SpeedType::MPH;    ///< unit of m_Topspeed and speed
  float m_Topspeed = 200.0f;                 ///< speed cap, in the unit of m_SpeedType
  float m_RevRangeBoundary = 1.0f;           ///< revs (0..1) between the low and high rev ranges
  float m_SlipLimit = 0.0f;                  ///< |slip| at and above which a wheel skids
  float m_BrakeTorque = 0.0f;                ///< brake torque per wheel at full footbrake, N·m
  bool advancedGears = true;                 ///< picks the reverse logic of the footbrake

  bool operator==(const CarTuning&) const = default;

  // Every tunable once, in order: visit(field name, key in the vehicle data, member). The key is
  // empty for what the data does not set (the level's choices, and the handbrake torque that
  // Start replaces).
  template <class Self, class Visit>
  static void ForEachTunable(Self& self, Visit&& visit) {
    visit("m_CarDriveType", "", self.m_CarDriveType);
    visit("m_CentreOfMassOffset", "centre_of_mass", self.m_CentreOfMassOffset);
    visit("m_MaximumSteerAngle", "maximum_steer_angle", self.m_MaximumSteerAngle);
    visit("m_SteerHelper", "steer_helper", self.m_SteerHelper);
    visit("m_TractionControl", "traction_control", self.m_TractionControl);
    visit("m_FullTorqueOverAllWheels", "full_torque", self.m_FullTorqueOverAllWheels);
    visit("m_ReverseTorque", "reverse_torque", self.m_ReverseTorque);
    visit("m_MaxHandbrakeTorque", "", self.m_MaxHandbrakeTorque);
    visit("m_Downforce", "downforce", self.m_Downforce);
    visit("m_SpeedType", "", self.m_SpeedType);
    visit("m_Topspeed", "top_speed", self.m_Topspeed);
    visit("m_RevRangeBoundary", "rev_range_boundary", self.m_RevRangeBoundary);
    visit("m_SlipLimit", "slip_limit", self.m_SlipLimit);
    visit("m_BrakeTorque", "brake_torque", self.m_BrakeTorque);
    visit("advancedGears", "", self.advancedGears);
  }
};

}  // namespace vehicle

#pragma once
// The drive model's two enumerations, with the values stored in the level data.

#include <cstdint>

namespace vehicle {

// Which wheels get drive torque (and are watched by traction control).
enum class CarDriveType : int32_t {
  FrontWheelDrive = 0,
  RearWheelDrive = 1,
  FourWheelDrive = 2,
};

// The unit of the speed cap and of the measured `speed`.
enum class SpeedType : int32_t {
  MPH = 0,
  KPH = 1,
};

}  // namespace vehicle

#pragma once
// Measurements of the quad bike and its rider, in metres, in the model's frame: the origin on
// the ground midway between the four tyre contacts, +z forward, +y up, +x to the rider's right.
// The level's physics (wheel colliders, chassis box, ride height) is laid out from the same
// numbers, so what is seen is what drives.

#include <array>

#include "host/math/math.h"

namespace scenes::quad_bike {

// Wheels: an ATV's chunky balloon tyres.
inline constexpr float kWheelRadius = 0.28f;
inline constexpr float kTyreWidth = 0.24f;
inline constexpr float kTrackHalf = 0.49f;      ///< axle centre to each wheel's centre plane
inline constexpr float kWheelbaseHalf = 0.62f;  ///< midpoint to each axle

// Wheel centres standing on the ground, in the drive model's slot order: front left, front
// right, rear left, rear right.
inline const std::array<host::Vec3, 4> kWheelCentres{{
    {-kTrackHalf, kWheelRadius, kWheelbaseHalf},
    {kTrackHalf, kWheelRadius, kWheelbaseHalf},
    {-kTrackHalf, kWheelRadius, -kWheelbaseHalf},
    {kTrackHalf, kWheelRadius, -kWheelbaseHalf},
}};
inline constexpr std::array<const char*, 4> kWheelNames{"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

inline constexpr float kLength = 1.9f;   ///< bumper to rack
inline constexpr float kWidth = 1.22f;   ///< outside of the tyres

// The handlebar turns about a steering head above the front axle's inside; the grips sit on it.
inline const host::Vec3 kSteeringHead{0.0f, 0.98f, 0.40f};
inline constexpr float kGripHalfWidth = 0.34f;

// The rider sits on the seat, hips over its middle, leaning into the bars.
inline const host::Vec3 kSeatTop{0.0f, 0.86f, -0.24f};
inline const host::Vec3 kHips{0.0f, 0.88f, -0.30f};
inline const host::Vec3 kNeck{0.0f, 1.40f, 0.07f};
inline const host::Vec3 kRightShoulder{0.19f, 1.34f, 0.05f};  ///< the left mirrors x
// Long enough that the far grip stays in reach with the bars at full lock (25 degrees).
inline constexpr float kUpperArm = 0.34f;
inline constexpr float kForearm = 0.33f;
inline constexpr float kElbowAngle = 15.0f;  ///< degrees the solved arm turns; the right arm takes the negative

}  // namespace scenes::quad_bike

#pragma once
// Small comparisons of poses shared by the presentation tests.

#include <gtest/gtest.h>

#include <cmath>

#include "host/core/transform.h"
#include "host/math/math.h"

namespace presentation_test {

inline void ExpectNear(const host::Vec3& actual, const host::Vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Degrees between two orientations, precise near zero (the half-angle from the sine side).
inline float DegreesBetween(const host::Quat& a, const host::Quat& b) {
  const host::Quat d = glm::inverse(a) * b;
  const float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return 2.0f * std::atan2(sine, std::fabs(d.w)) * host::math::kRad2Deg;
}

// Signed heading of a local orientation's forward axis, positive to the right.
inline float LocalYaw(const host::Transform& t) {
  const host::Vec3 forward = t.localRotation() * host::math::kForward;
  return std::atan2(forward.x, forward.z) * host::math::kRad2Deg;
}

inline bool IsFinite(const host::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace presentation_test

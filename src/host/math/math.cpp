#include "host/math/math.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace host::math {

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Also works for a descending range: from 10 to 0, the value 2.5 gives 0.75. An empty range would
// divide by zero and gives 0.
float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

// Returns the target itself once it is within reach, so callers never overshoot and can compare
// for equality.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// floor rounds down, so negative input wraps upwards: -30 with length 360 gives 330. The clamp
// catches rounding just outside the range.
float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// The shortest signed turn, above -180 and up to 180: from 350 to 10 the difference of -340 wraps
// to 20.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

// Zero counts as positive, so the result is never 0.
float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

// Dividing by the squared length means the normal need not be a unit vector. For a near-zero
// normal the projection is zero, and ProjectOnPlane then returns v unchanged.
Vec3 Project(const Vec3& v, const Vec3& onNormal) {
  const float sqr = SqrMagnitude(onNormal);
  if (sqr < 1e-15f) return kZero;
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }

bool AngleCosine(const Vec3& from, const Vec3& to, float& cosine) {
  // Vectors shorter than kEpsilon have no direction worth measuring.
  if (SqrMagnitude(from) < kEpsilon * kEpsilon || SqrMagnitude(to) < kEpsilon * kEpsilon) return false;
  const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  cosine = Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return true;
}

float Angle(const Vec3& from, const Vec3& to) {
  float cosine = 1.0f;
  if (!AngleCosine(from, to, cosine)) return 0.0f;
  return std::acos(cosine) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float unsignedAngle = Angle(from, to);
  return Dot(axis, Cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

bool NearlyEqual(const Vec3& a, const Vec3& b) { return SqrMagnitude(a - b) < 1e-10f; }

// Comparing squares saves the root for vectors already short enough.
Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  const float sqr = SqrMagnitude(v);
  if (sqr > maxLength * maxLength) return v * (maxLength / std::sqrt(sqr));
  return v;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  if (unit == kZero) return kIdentity;
  return glm::angleAxis(degrees * kDeg2Rad, unit);
}

// The rightmost factor acts first: z, then x, then y. EulerAngles relies on this order.
Quat Euler(float x, float y, float z) {
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

namespace {
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

// R[1][2] (row 1, col 2) of R = Ry * Rx * Rz is -sin(x); m is m[col][row].
float SinPitch(const glm::mat3& m) { return Clamp(-m[2][1], -1.0f, 1.0f); }
bool GimbalLocked(float sinX) { return !(std::fabs(sinX) < 0.99999f); }

// Radians; at gimbal lock the whole turn is folded into y.
float YawRadians(const glm::mat3& m, float sinX) {
  return GimbalLocked(sinX) ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
}
}  // namespace

// Inverse of Euler() for the rotation matrix R = Ry * Rx * Rz.
Vec3 EulerAngles(const Quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sinX = SinPitch(m);
  const float x = std::asin(sinX);
  const float y = YawRadians(m, sinX);
  const float z = GimbalLocked(sinX) ? 0.0f : std::atan2(m[0][1], m[1][1]);
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

// Steering and camera code want only the heading: no asin, no second atan2, one wrap.
float EulerYaw(const Quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  return Wrap360(YawRadians(m, SinPitch(m)) * kRad2Deg);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = Normalized(forward);
  if (f == kZero) return kIdentity;
  Vec3 right = Normalized(Cross(up, f));
  if (right == kZero) {
    // Looking straight along the up hint: any right will do; keep the result stable.
    right = Normalized(Cross(kForward, f));
    if (right == kZero) right = kRight;
  }
  // Recomputed because the up hint need not be at right angles to forward, while the basis must be
  // orthonormal.
  const Vec3 realUp = Cross(f, right);
  glm::mat3 basis(right, realUp, f);  // columns: images of x, y and z
  return glm::normalize(glm::quat_cast(basis));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  Quat target = b;
  // q and -q are the same rotation, but a negative dot product would send the blend the long way
  // round.
  if (glm::dot(a, b) < 0.0f) target = -b;  // the short way round
  return glm::normalize(glm::slerp(a, target, Clamp01(t)));
}

// Blends the components and normalises, which is cheaper than Slerp but does not turn at constant
// speed.
Quat Lerp(const Quat& a, const Quat& b, float t) {
  Quat target = b;
  if (glm::dot(a, b) < 0.0f) target = -b;
  const float s = Clamp01(t);
  return glm::normalize(Quat(a.w + (target.w - a.w) * s, a.x + (target.x - a.x) * s,
                             a.y + (target.y - a.y) * s, a.z + (target.z - a.z) * s));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == kZero || b == kZero) return kIdentity;
  const float d = Clamp(Dot(a, b), -1.0f, 1.0f);
  if (d > 0.999999f) return kIdentity;
  // Opposite vectors have a zero cross product, so some perpendicular axis is chosen; kUp steps in
  // when the vector lies along kRight.
  if (d < -0.999999f) {
    Vec3 axis = Cross(kRight, a);
    if (SqrMagnitude(axis) < 1e-6f) axis = Cross(kUp, a);
    return AngleAxis(180.0f, axis);
  }
  return AngleAxis(std::acos(d) * kRad2Deg, Cross(a, b));
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }

float Angle(const Quat& a, const Quat& b) {
  const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // Differences below roughly 0.16 degrees count as 0, where acos is too imprecise near 1.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Avoids dividing by zero below, and snaps to the goal. Otherwise a limit of 30 degrees on a 90
  // degree gap gives a third of the way.
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace host::math

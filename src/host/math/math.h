#pragma once
// Vector and rotation math in the game's conventions.
//
// World space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says
// otherwise. A positive rotation about +y turns +z towards +x (clockwise seen from above); about
// +x it tilts the forward axis down. Euler angles (x, y, z) apply z first, then x, then y.
// These rules are exactly what the standard quaternion formulas give once "right" is taken as
// cross(up, forward), so glm does the arithmetic.

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kIdentity{1, 0, 0, 0};

// --- scalars ---------------------------------------------------------------------------------
inline float Clamp(float value, float lo, float hi) { return value < lo ? lo : (value > hi ? hi : value); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t);            // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);  // clamped to 0..1; 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);             // t wrapped into [0, length)
float DeltaAngle(float current, float target);   // shortest signed difference, -180..180
float LerpAngle(float a, float b, float t);      // the short way round, t clamped to 0..1
float Sign(float value);                          // 1 for zero and positive, -1 for negative

// --- vectors ---------------------------------------------------------------------------------
// The small ones are defined here: they sit in every inner loop of the physics and the solvers.
inline float SqrMagnitude(const Vec3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Magnitude(const Vec3& v) { return std::sqrt(SqrMagnitude(v)); }
inline float Distance(const Vec3& a, const Vec3& b) { return Magnitude(a - b); }
// Zero for vectors shorter than 1e-5.
inline Vec3 Normalized(const Vec3& v) {
  const float length = Magnitude(v);
  return length > kEpsilon ? v / length : kZero;
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t); // t clamped to 0..1
// Written out rather than through glm::cross so the formula reads as the convention says:
// right = Cross(up, forward) gives +x for y up and z forward.
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Project(const Vec3& v, const Vec3& onNormal);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
float Angle(const Vec3& from, const Vec3& to);    // unsigned degrees; 0 when either is shorter than 1e-5
// The cosine of that angle, clamped to -1..1; false (and `cosine` untouched) for a short vector.
bool AngleCosine(const Vec3& from, const Vec3& to, float& cosine);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
bool NearlyEqual(const Vec3& a, const Vec3& b);   // squared difference below 1e-10
Vec3 ClampMagnitude(const Vec3& v, float maxLength);

// --- rotations -------------------------------------------------------------------------------
Quat AngleAxis(float degrees, const Vec3& axis);
Quat Euler(float x, float y, float z);            // z, then x, then y
Quat Euler(const Vec3& degrees);
Vec3 EulerAngles(const Quat& q);                  // each in 0..360, inverse of Euler()
float EulerYaw(const Quat& q);                    // EulerAngles(q).y to the bit, without x and z
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp); // no roll; identity for zero forward
Quat Slerp(const Quat& a, const Quat& b, float t);           // t clamped to 0..1
Quat Lerp(const Quat& a, const Quat& b, float t);            // normalised, t clamped to 0..1
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Inverse(const Quat& q);
float Angle(const Quat& a, const Quat& b);        // degrees between two rotations
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace math
}  // namespace host

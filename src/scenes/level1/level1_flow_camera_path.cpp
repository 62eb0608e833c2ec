#include "scenes/level1/level1_flow_camera_path.h"

#include <algorithm>
#include <cmath>

#include "host/core/time.h"
#include "host/core/transform.h"

namespace scenes {
namespace {

host::Vec3 CatmullRom(const host::Vec3& p0, const host::Vec3& p1, const host::Vec3& p2, const host::Vec3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Slow at both ends, so a shot settles before its cut.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

host::Vec3 PointOnCurve(const std::vector<host::Vec3>& keys, float fraction) {
  if (keys.empty()) return host::math::kZero;
  if (keys.size() == 1) return keys.front();
  const int last = static_cast<int>(keys.size()) - 1;
  const float scaled = host::math::Clamp01(fraction) * static_cast<float>(last);
  // Capping at last - 1 lets the end of the run use the final segment: with 4 keys, fraction 1
  // gives scaled 3, segment 2 and t = 1, which is key 3.
  const int segment = std::min(static_cast<int>(std::floor(scaled)), last - 1);
  const auto at = [&](int i) { return keys[static_cast<size_t>(std::clamp(i, 0, last))]; };
  return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), scaled - static_cast<float>(segment));
}

void IntroCameraPath::OnEnable() {
  elapsed = 0.0f;
  Pose(0.0f);
}

void IntroCameraPath::Update() {
  elapsed = std::min(elapsed + host::Time::DeltaTime(), duration);
  Pose(duration > 0.0f ? elapsed / duration : 1.0f);
}

void IntroCameraPath::Pose(float fraction) {
  if (positions.empty()) return;
  const float eased = EaseInOut(host::math::Clamp01(fraction));
  // Position goes first because LookAt turns the camera from where it stands.
  transform().SetPosition(PointOnCurve(positions, eased));
  if (!lookPoints.empty()) transform().LookAt(PointOnCurve(lookPoints, eased));
}

void IntroCameraPath::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace scenes

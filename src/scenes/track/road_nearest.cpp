#include "scenes/track/road_nearest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scenes {

using host::Vec2;

namespace {

// Slack on the "too far to matter" test, far above the rounding of metre-scale distances.
constexpr float kSlack = 0.01f;

// The columns of grid row `iz` that can lie within `reach` of the segment a-b: none when the row
// passes farther than that from the segment's z span, else the segment's x span widened by the
// reach that is left after the row's distance.
bool RowSpan(const HeightGrid& ground, int iz, Vec2 a, Vec2 b, float reach, int& x0, int& x1) {
  const float z = ground.PointOf(0, iz).y;
  const float dz = std::max({0.0f, std::min(a.y, b.y) - z, z - std::max(a.y, b.y)});
  const float limit = reach + kSlack;
  if (dz > limit) return false;
  const float halfWidth = std::sqrt(limit * limit - dz * dz) + kSlack;
  const float spacing = ground.spacing();
  const float originX = ground.origin().x;
  x0 = std::max(x0, static_cast<int>(std::floor((std::min(a.x, b.x) - halfWidth - originX) / spacing)));
  x1 = std::min(x1, static_cast<int>(std::ceil((std::max(a.x, b.x) + halfWidth - originX) / spacing)));
  return x0 <= x1;
}

}  // namespace

NearestRoad FindNearestRoad(const HeightGrid& ground, const Centreline& line, float reach) {
  const int side = ground.samplesPerSide();
  NearestRoad nearest{std::vector<float>(static_cast<size_t>(side) * side, std::numeric_limits<float>::infinity()),
                      std::vector<float>(static_cast<size_t>(side) * side, 0.0f)};
  const auto& samples = line.samples();
  const size_t n = samples.size();
  const float spacing = ground.spacing();
  const Vec2 origin = ground.origin();
  // Each centreline segment stamps its neighbourhood; the nearest segment wins. Samples of its
  // box that lie beyond the reach are left out: they can win only where nothing is in reach.
  for (size_t s = 0; s < n; ++s) {
    const host::Vec3& pa = samples[s].position;
    const host::Vec3& pb = samples[(s + 1) % n].position;
    const Vec2 a{pa.x, pa.z}, b{pb.x, pb.z}, ab = b - a;
    const float lengthSq = std::max(glm::dot(ab, ab), 1e-12f);
    const int x0 = std::max(0, static_cast<int>(std::floor((std::min(a.x, b.x) - reach - origin.x) / spacing)));
    const int x1 = std::min(side - 1, static_cast<int>(std::ceil((std::max(a.x, b.x) + reach - origin.x) / spacing)));
    const int z0 = std::max(0, static_cast<int>(std::floor((std::min(a.y, b.y) - reach - origin.y) / spacing)));
    const int z1 = std::min(side - 1, static_cast<int>(std::ceil((std::max(a.y, b.y) + reach - origin.y) / spacing)));
    for (int iz = z0; iz <= z1; ++iz) {
      int rowX0 = x0, rowX1 = x1;
      if (!RowSpan(ground, iz, a, b, reach, rowX0, rowX1)) continue;
      for (int ix = rowX0; ix <= rowX1; ++ix) {
        const Vec2 p = ground.PointOf(ix, iz);
        const float t = std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f);
        const float d = glm::distance(p, a + ab * t);
        const size_t k = static_cast<size_t>(iz) * side + ix;
        if (d >= nearest.distance[k]) continue;
        nearest.distance[k] = d;
        nearest.height[k] = pa.y + (pb.y - pa.y) * t;
      }
    }
  }
  return nearest;
}

}  // namespace scenes

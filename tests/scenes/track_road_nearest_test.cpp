// The nearest-road search against the plain way of finding it: every centreline segment measured
// against every sample its grown box covers, the first of the nearest winning.
#include "scenes/track/road_nearest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using host::Vec2;

scenes::NearestRoad MeasureEverySegment(const scenes::HeightGrid& ground, const scenes::Centreline& line,
                                        float reach) {
  const int side = ground.samplesPerSide();
  scenes::NearestRoad nearest{
      std::vector<float>(static_cast<size_t>(side) * side, std::numeric_limits<float>::infinity()),
      std::vector<float>(static_cast<size_t>(side) * side, 0.0f)};
  const auto& samples = line.samples();
  const size_t n = samples.size();
  const float spacing = ground.spacing();
  const Vec2 origin = ground.origin();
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
      for (int ix = x0; ix <= x1; ++ix) {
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

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Case {
  const char* name;
  std::vector<Vec2> waypoints;
  float step;
  scenes::HeightGrid ground;
  float reach;
};

// Only samples nearer than the reach are promised; there both answers must agree to the bit.
TEST(RoadNearestTest, AgreesBitForBitWithMeasuringEverySegment) {
  const std::vector<Case> cases = {
      {"circle", {{0, 100}, {70, 70}, {100, 0}, {70, -70}, {0, -100}, {-70, -70}, {-100, 0}, {-70, 70}}, 1.0f,
       scenes::HeightGrid(161, 1.5f, {-120.0f, -120.0f}), 31.0f},
      // The road comes back within a few metres of itself: two runs of segments compete.
      {"hairpin", {{-80, -60}, {80, -60}, {90, -52}, {80, -44}, {-80, -44}, {-90, 0}, {-80, 60}, {0, 80}}, 1.0f,
       scenes::HeightGrid(121, 1.9f, {-110.0f, -110.0f}), 31.0f},
      // Coarse segments on a fine grid, and a line reaching past the grid's edge.
      {"coarse", {{-150, -40}, {60, -90}, {150, 40}, {-20, 95}}, 7.5f,
       scenes::HeightGrid(151, 1.0f, {-75.0f, -75.0f}), 12.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scenes::Centreline line(c.waypoints, c.step);
    std::vector<float> heights;
    for (size_t k = 0; k < line.samples().size(); ++k) heights.push_back(10.0f + 3.0f * std::sin(0.05f * static_cast<float>(k)));
    line.SetHeights(heights);
    const scenes::NearestRoad expected = MeasureEverySegment(c.ground, line, c.reach);
    const scenes::NearestRoad found = scenes::FindNearestRoad(c.ground, line, c.reach);
    ASSERT_EQ(found.distance.size(), expected.distance.size());
    int near = 0;
    for (size_t k = 0; k < expected.distance.size(); ++k) {
      if (!(expected.distance[k] < c.reach)) {
        EXPECT_FALSE(found.distance[k] < c.reach) << "sample " << k;
        continue;
      }
      ++near;
      ASSERT_TRUE(SameBits(found.distance[k], expected.distance[k]))
          << "sample " << k << ": " << found.distance[k] << " instead of " << expected.distance[k];
      ASSERT_TRUE(SameBits(found.height[k], expected.height[k]))
          << "sample " << k << ": " << found.height[k] << " instead of " << expected.height[k];
    }
    EXPECT_GT(near, 500);  // the case does reach the ground
  }
}

}  // namespace

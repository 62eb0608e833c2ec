/*
 * Reshapes the ground around the road in two passes. The first records, for each grid sample near
 * a centreline segment, the distance to the road and the road's height there. The second
 * overwrites samples on the flat strip and blends those on the shoulder, so the centreline's
 * heights must be set beforehand.
 */
#include "scenes/track/road_carving.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace scenes {

using host::Vec2;

namespace {

// For every grid sample near the road: how far it is from the centreline and the road height
// at the nearest centreline point.
struct NearestRoad {
  std::vector<float> distance;
  std::vector<float> height;
};

NearestRoad FindNearestRoad(const HeightGrid& ground, const Centreline& line, float reach) {
  const int side = ground.samplesPerSide();
  // Samples that no segment reaches keep an infinite distance, which fails both tests in CarveRoad
  // and leaves their ground untouched.
  NearestRoad nearest{std::vector<float>(static_cast<size_t>(side) * side, std::numeric_limits<float>::infinity()),
                      std::vector<float>(static_cast<size_t>(side) * side, 0.0f)};
  const auto& samples = line.samples();
  const size_t n = samples.size();
  const float spacing = ground.spacing();
  const Vec2 origin = ground.origin();
  // Each centreline segment stamps its neighbourhood; the nearest segment wins.
  for (size_t s = 0; s < n; ++s) {
    const host::Vec3& pa = samples[s].position;
    const host::Vec3& pb = samples[(s + 1) % n].position;
    const Vec2 a{pa.x, pa.z}, b{pb.x, pb.z}, ab = b - a;
    // The floor avoids dividing by zero when two neighbouring samples coincide.
    const float lengthSq = std::max(glm::dot(ab, ab), 1e-12f);
    // Only grid samples in the segment's bounding box, widened by reach, are visited. Box corners
    // can lie beyond reach, and CarveRoad filters those out by distance.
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

float SmoothStep(float u) { return u * u * (3.0f - 2.0f * u); }

// The shoulder widens where the road sits far above or below the ground, keeping banks gentle.
float Blend(float roadHeight, float groundHeight, float beyondFlat, const RoadConfig& road) {
  // With bankSlope 0.5, a 6 m height difference asks for a 12 m shoulder, which is then held
  // between the two configured widths.
  const float width =
      std::clamp(std::fabs(roadHeight - groundHeight) / road.bankSlope, road.shoulderWidth, road.maxShoulderWidth);
  const float u = beyondFlat / width;
  if (u >= 1.0f) return groundHeight;
  return roadHeight + (groundHeight - roadHeight) * SmoothStep(u);
}

}  // namespace

float FlatHalfWidth(const RoadConfig& road, float gridSpacing) {
  // A road 8 m wide on a 2 m grid gives 4 + 2.83 = 6.83 m.
  return 0.5f * road.width + gridSpacing * std::sqrt(2.0f);
}

void CarveRoad(HeightGrid& ground, const Centreline& line, const RoadConfig& road) {
  const float flat = FlatHalfWidth(road, ground.spacing());
  const NearestRoad nearest = FindNearestRoad(ground, line, flat + road.maxShoulderWidth);
  const int side = ground.samplesPerSide();
  for (int iz = 0; iz < side; ++iz) {
    for (int ix = 0; ix < side; ++ix) {
      const size_t k = static_cast<size_t>(iz) * side + ix;
      const float d = nearest.distance[k];
      if (d <= flat) {
        ground.At(ix, iz) = nearest.height[k];
      } else if (d < flat + road.maxShoulderWidth) {
        // The height read here is still the natural one, since each sample is written at most once
        // and the nearest-road pass changes no ground.
        ground.At(ix, iz) = Blend(nearest.height[k], ground.At(ix, iz), d - flat, road);
      }
    }
  }
}

}  // namespace scenes

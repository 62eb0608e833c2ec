#include "scenes/track/road_carving.h"

#include <algorithm>
#include <cmath>

#include "scenes/track/road_nearest.h"

namespace scenes {

namespace {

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

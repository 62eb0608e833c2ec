#pragma once
// For every ground sample near the road: how far it lies from the centreline (seen from above)
// and the road height at the nearest centreline point. The road carving reads both.

#include <vector>

#include "scenes/track/centreline.h"
#include "scenes/track/height_grid.h"

namespace scenes {

struct NearestRoad {
  std::vector<float> distance;  ///< per sample, row-major as the grid; infinity where none is near
  std::vector<float> height;
};

// A sample gets the segment (centreline sample s to s + 1, closing the loop) nearest to it among
// those whose bounding box, grown by `reach`, holds it; of equally near segments the first. Only
// what is said of samples nearer than `reach` to some segment counts, and each of them gets
// exactly the distance and height that measuring it against every such segment in turn gives.
NearestRoad FindNearestRoad(const HeightGrid& ground, const Centreline& line, float reach);

}  // namespace scenes

#include "scenes/track/height_grid.h"

#include <algorithm>
#include <cmath>

namespace scenes {

HeightGrid::HeightGrid(int samplesPerSide, float spacing, host::Vec2 origin)
    : samples_(samplesPerSide),
      spacing_(spacing),
      origin_(origin),
      heights_(static_cast<size_t>(samplesPerSide) * samplesPerSide, 0.0f) {}


float HeightGrid::Sample(float x, float z) const {
  const float last = static_cast<float>(samples_ - 1);
  const float gx = std::clamp((x - origin_.x) / spacing_, 0.0f, last);
  const float gz = std::clamp((z - origin_.y) / spacing_, 0.0f, last);
  // Stopping at the last cell keeps ix + 1 inside the grid: with 5 samples a side, gx = 4 gives ix
  // = 3 and fx = 1. This needs at least two samples per side.
  const int ix = std::min(static_cast<int>(gx), samples_ - 2);
  const int iz = std::min(static_cast<int>(gz), samples_ - 2);
  const float fx = gx - static_cast<float>(ix);
  const float fz = gz - static_cast<float>(iz);
  const float south = At(ix, iz) + (At(ix + 1, iz) - At(ix, iz)) * fx;
  const float north = At(ix, iz + 1) + (At(ix + 1, iz + 1) - At(ix, iz + 1)) * fx;
  return south + (north - south) * fz;
}

}  // namespace scenes

#pragma once
// One square grid of ground heights over the whole world, before it is cut into tiles. Sample
// (ix, iz) sits at origin + (ix, iz) * spacing; heights are world y in metres.

#include <vector>

#include "host/math/math.h"

namespace scenes {

class HeightGrid {
 public:
  HeightGrid(int samplesPerSide, float spacing, host::Vec2 origin);

  int samplesPerSide() const { return samples_; }
  float spacing() const { return spacing_; }
  host::Vec2 origin() const { return origin_; }

  float& At(int ix, int iz) { return heights_[Index(ix, iz)]; }
  float At(int ix, int iz) const { return heights_[Index(ix, iz)]; }
  // World (x, z) of a sample; inline, as the road stamp asks it for every row of every segment.
  host::Vec2 PointOf(int ix, int iz) const {
    return origin_ + host::Vec2(static_cast<float>(ix), static_cast<float>(iz)) * spacing_;
  }

  // Bilinear height at world (x, z); outside the grid the nearest edge is used.
  float Sample(float x, float z) const;

 private:
  size_t Index(int ix, int iz) const { return static_cast<size_t>(iz) * samples_ + ix; }

  int samples_;
  float spacing_;
  host::Vec2 origin_;
  std::vector<float> heights_;  ///< row-major: x runs fastest, then z
};

}  // namespace scenes

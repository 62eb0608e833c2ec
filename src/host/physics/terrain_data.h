#pragma once
// The heights of one terrain tile: a square grid of samples spread evenly over the tile's
// width (x) and length (z), each a height in metres above the tile's base.

#include <cstdint>
#include <vector>

#include "host/math/math.h"

namespace host {

class TerrainData {
 public:
  TerrainData();

  // Samples per side (at least 2). Changing it resets every height to 0.
  int heightmapResolution() const { return resolution_; }
  void SetHeightmapResolution(int samples);

  // Width along x, height range along y (heights live in 0..y), length along z; metres.
  const Vec3& size() const { return size_; }
  void SetSize(const Vec3& size);

  // Height of a sample in metres above the base; indices are clamped to the grid.
  float GetHeight(int ix, int iz) const;
  void SetHeight(int ix, int iz, float metres);
  // All samples, row by row along z: index = iz * resolution + ix. Values are clamped to 0..size.y.
  void SetHeights(std::vector<float> metres);
  const std::vector<float>& heights() const { return heights_; }

  // Height at a point given as fractions (0..1) of the width and length, interpolated over
  // the two triangles of its grid cell exactly as the terrain's collider is built: each cell
  // (ix, iz) is split along the diagonal from (ix + 1, iz) to (ix, iz + 1).
  float GetInterpolatedHeight(float u, float v) const;

  // Grows with every change, so colliders and renderers know to rebuild.
  uint64_t revision() const { return revision_; }
  // Grows with every change of any tile's data.
  static uint64_t editsEverywhere();

 private:
  int resolution_ = 2;
  Vec3 size_{100.0f, 50.0f, 100.0f};
  std::vector<float> heights_;
  uint64_t revision_ = 1;
  void Changed();
};

}  // namespace host

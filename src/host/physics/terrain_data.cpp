/*
 * Stores a square height grid and interpolates over it. Edits that are accepted end in Changed,
 * which raises this tile's revision and a count shared by all tiles. The setters keep the grid at
 * resolution squared samples with heights clamped to the height range, which the index arithmetic
 * relies on.
 */
#include "host/physics/terrain_data.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
uint64_t& edits() {
  static uint64_t count = 0;
  return count;
}
}  // namespace

uint64_t TerrainData::editsEverywhere() { return edits(); }

void TerrainData::Changed() {
  ++revision_;
  ++edits();
}

TerrainData::TerrainData() : heights_(static_cast<size_t>(resolution_) * resolution_, 0.0f) {}

void TerrainData::SetHeightmapResolution(int samples) {
  // Two samples per side is the least that forms a cell, which interpolation needs.
  resolution_ = std::max(2, samples);
  heights_.assign(static_cast<size_t>(resolution_) * resolution_, 0.0f);
  Changed();
}

void TerrainData::SetSize(const Vec3& size) {
  // The lower bound keeps callers that divide by the size away from zero. Heights cut by a smaller
  // y are not restored when it grows again.
  size_ = glm::max(size, Vec3(1e-3f));
  for (float& h : heights_) h = std::clamp(h, 0.0f, size_.y);
  Changed();
}

float TerrainData::GetHeight(int ix, int iz) const {
  ix = std::clamp(ix, 0, resolution_ - 1);
  iz = std::clamp(iz, 0, resolution_ - 1);
  return heights_[static_cast<size_t>(iz) * resolution_ + ix];
}

void TerrainData::SetHeight(int ix, int iz, float metres) {
  if (ix < 0 || iz < 0 || ix >= resolution_ || iz >= resolution_) return;
  heights_[static_cast<size_t>(iz) * resolution_ + ix] = std::clamp(metres, 0.0f, size_.y);
  Changed();
}

void TerrainData::SetHeights(std::vector<float> metres) {
  // A short list is padded with 0 and a long one is cut.
  metres.resize(static_cast<size_t>(resolution_) * resolution_, 0.0f);
  for (float& h : metres) h = std::clamp(h, 0.0f, size_.y);
  heights_ = std::move(metres);
  Changed();
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
  const float cells = static_cast<float>(resolution_ - 1);
  const float gx = std::clamp(u, 0.0f, 1.0f) * cells;
  const float gz = std::clamp(v, 0.0f, 1.0f) * cells;
  // Keeps the far edge in the last cell: with 5 samples, u = 1 gives gx = 4, ix = 3 and fx = 1.
  const int ix = std::min(static_cast<int>(gx), resolution_ - 2);
  const int iz = std::min(static_cast<int>(gz), resolution_ - 2);
  const float fx = gx - static_cast<float>(ix);
  const float fz = gz - static_cast<float>(iz);
  const float h00 = GetHeight(ix, iz);
  const float h10 = GetHeight(ix + 1, iz);
  const float h01 = GetHeight(ix, iz + 1);
  const float h11 = GetHeight(ix + 1, iz + 1);
  // The two triangles of the cell meet on the diagonal from (1, 0) to (0, 1).
  if (fx + fz <= 1.0f) return h00 + fx * (h10 - h00) + fz * (h01 - h00);
  // Measured back from the far corner, so fx = 0, fz = 1 gives exactly h01.
  return h11 + (1.0f - fx) * (h01 - h11) + (1.0f - fz) * (h10 - h11);
}

}  // namespace host

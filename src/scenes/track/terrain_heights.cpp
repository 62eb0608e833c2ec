/*
 * Cuts the world-wide height grid into square tiles and looks heights up from them again.
 * Splitting copies the samples, so later changes to the grid do not reach the tiles. A lookup
 * picks the tile first, then the cell within it, then one of the cell's two triangles.
 */
#include "scenes/track/terrain_heights.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

TerrainTile CutTile(const HeightGrid& ground, const TerrainConfig& terrain, int row, int column) {
  const int cells = terrain.resolution - 1;
  // With 4 tiles a side, row 0 is the strip farthest along +z, so fromSouth is 3.
  const int fromSouth = terrain.tiles - 1 - row;  // rows are counted from the +z side
  TerrainTile tile;
  tile.row = row;
  tile.column = column;
  tile.origin = {terrain.origin.x + terrain.tileSize * static_cast<float>(column), 0.0f,
                 terrain.origin.y + terrain.tileSize * static_cast<float>(fromSouth)};
  tile.heights.reserve(static_cast<size_t>(terrain.resolution) * terrain.resolution);
  for (int iz = 0; iz < terrain.resolution; ++iz) {
    for (int ix = 0; ix < terrain.resolution; ++ix) {
      // Neighbouring tiles both store their shared edge: at resolution 5, column 0 copies samples
      // 0 to 4 and column 1 copies 4 to 8. The grid therefore needs tiles * cells + 1 samples a
      // side.
      tile.heights.push_back(ground.At(column * cells + ix, fromSouth * cells + iz));
    }
  }
  return tile;
}

}  // namespace

TerrainHeights SplitIntoTiles(const HeightGrid& ground, const TerrainConfig& terrain) {
  TerrainHeights out;
  out.tilesPerSide = terrain.tiles;
  out.tileSize = terrain.tileSize;
  out.resolution = terrain.resolution;
  for (int row = 0; row < terrain.tiles; ++row) {
    for (int column = 0; column < terrain.tiles; ++column) out.tiles.push_back(CutTile(ground, terrain, row, column));
  }
  // Seeding the range from the first tile requires at least one tile with heights.
  const auto [lo, hi] = std::minmax_element(out.tiles.front().heights.begin(), out.tiles.front().heights.end());
  out.minHeight = *lo;
  out.maxHeight = *hi;
  for (const TerrainTile& tile : out.tiles) {
    for (float h : tile.heights) {
      out.minHeight = std::min(out.minHeight, h);
      out.maxHeight = std::max(out.maxHeight, h);
    }
  }
  return out;
}

float TerrainHeights::HeightAt(float x, float z) const {
  // The top-left tile's origin is at row 0; the grid's -x, -z corner is the bottom-left tile's.
  const TerrainTile& bottomLeft = Tile(tilesPerSide - 1, 0);
  const float gx = (x - bottomLeft.origin.x) / tileSize;
  const float gz = (z - bottomLeft.origin.z) / tileSize;
  // Points outside the world fall to the nearest edge tile, and the clamps on fx and fz below then
  // give them the height at its border.
  const int column = std::clamp(static_cast<int>(std::floor(gx)), 0, tilesPerSide - 1);
  const int fromSouth = std::clamp(static_cast<int>(std::floor(gz)), 0, tilesPerSide - 1);
  const TerrainTile& tile = Tile(tilesPerSide - 1 - fromSouth, column);

  const int last = resolution - 1;
  const float fx = std::clamp((x - tile.origin.x) / spacing(), 0.0f, static_cast<float>(last));
  const float fz = std::clamp((z - tile.origin.z) / spacing(), 0.0f, static_cast<float>(last));
  // On the far edge the last cell is used with a fraction of 1, so ix + 1 stays within the tile.
  const int ix = std::min(static_cast<int>(fx), last - 1);
  const int iz = std::min(static_cast<int>(fz), last - 1);
  const float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
  auto at = [&](int i, int j) { return tile.heights[static_cast<size_t>(j) * resolution + i]; };
  // The two triangles of the cell, split from (ix + 1, iz) to (ix, iz + 1) like the collider.
  if (tx + tz <= 1.0f) {
    // Corner heights 10, 12 along x and 11 along z, with tx = 0.25 and tz = 0.5, give 10 + 0.5 +
    // 0.5 = 11.
    const float h = at(ix, iz);
    return h + (at(ix + 1, iz) - h) * tx + (at(ix, iz + 1) - h) * tz;
  }
  // This triangle is measured back from the opposite corner. On the diagonal both formulas reduce
  // to the same blend of the two shared corners, so the surface has no step there.
  const float h = at(ix + 1, iz + 1);
  return h + (at(ix, iz + 1) - h) * (1.0f - tx) + (at(ix + 1, iz) - h) * (1.0f - tz);
}

}  // namespace scenes

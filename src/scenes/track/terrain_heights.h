#pragma once
// The level's ground as the terrain tiles take it: a square grid of tiles, each a square of
// resolution x resolution heights. Neighbouring tiles hold identical samples along their shared
// edge, so the surface has no seams.

#include <vector>

#include "host/math/math.h"
#include "scenes/track/height_grid.h"
#include "scenes/track/track_config.h"

namespace scenes {

struct TerrainTile {
  int row = 0;                   ///< 0 is the top row, on the +z side; rows run towards -z
  int column = 0;                ///< 0 is on the -x side; columns run towards +x
  host::Vec3 origin{0, 0, 0};    ///< world position of the tile's -x, -z corner (y = 0)
  std::vector<float> heights;    ///< world y in metres, row-major: x runs fastest, then z from the -z edge
};

struct TerrainHeights {
  int tilesPerSide = 0;
  float tileSize = 0;            ///< metres along x and along z
  int resolution = 0;            ///< samples per tile side
  float minHeight = 0;           ///< lowest sample of all tiles
  float maxHeight = 0;           ///< highest sample of all tiles
  std::vector<TerrainTile> tiles;  ///< row by row from the top, each row from -x: the stitching order

  const TerrainTile& Tile(int row, int column) const { return tiles[static_cast<size_t>(row) * tilesPerSide + column]; }
  float spacing() const { return tileSize / static_cast<float>(resolution - 1); }
  // Ground height at world (x, z), from the tile that holds the point, interpolated over the
  // cell's two triangles exactly as the terrain collider does.
  float HeightAt(float x, float z) const;
};

// Cuts the whole-world grid into tiles; the grid must have tiles x (resolution - 1) + 1 samples a side.
TerrainHeights SplitIntoTiles(const HeightGrid& ground, const TerrainConfig& terrain);

}  // namespace scenes

#pragma once
// The render mesh of one terrain tile at a level of detail: every `step`-th height sample, with
// normals taken across the tile's edges from its neighbours (so lighting has no seam between
// tiles) and a skirt hanging below the border that hides the cracks where neighbours are drawn
// at a different level of detail.

#include <array>
#include <vector>

#include "host/render/mesh.h"

namespace host {

class TerrainData;

struct TerrainNeighbors {
  // -x, +z, +x, -z; null where the tile has none.
  const TerrainData* left = nullptr;
  const TerrainData* top = nullptr;
  const TerrainData* right = nullptr;
  const TerrainData* bottom = nullptr;
};

// A rectangle of a tile's height samples, from the first to the last index on each axis.
struct TerrainSampleRange {
  int firstX = 0, firstZ = 0, lastX = 0, lastZ = 0;
};

// Local coordinates: the tile's base corner at the origin, x across the width, z along the length.
MeshPtr BuildTerrainMesh(const TerrainData& tile, const TerrainNeighbors& neighbors, int step, float skirtDepth);
// The same for a part of the tile, in the tile's coordinates (positions and texture alike), its
// normals read from the samples round it as the whole tile's are, its skirt round the part.
MeshPtr BuildTerrainMesh(const TerrainData& tile, const TerrainNeighbors& neighbors, int step, float skirtDepth,
                         const TerrainSampleRange& range);

// A tile's samples cut into `perSide` x `perSide` patches, row by row, whose borders lie on
// multiples of `alignment` samples (the coarsest level's step), so neighbouring patches share
// their border points at every level. Fewer patches where the tile has too few cells.
std::vector<TerrainSampleRange> TerrainPatches(int resolution, int perSide, int alignment);

// The sample steps of the levels of detail for a resolution: the finest keeps at most
// 65 samples a side, each next level halves that.
std::array<int, 3> TerrainLodSteps(int resolution);

}  // namespace host

#pragma once
// The render mesh of one terrain tile at a level of detail: every `step`-th height sample, with
// normals taken across the tile's edges from its neighbours (so lighting has no seam between
// tiles) and a skirt hanging below the border that hides the cracks where neighbours are drawn
// at a different level of detail.

#include <array>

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

// Local coordinates: the tile's base corner at the origin, x across the width, z along the length.
MeshPtr BuildTerrainMesh(const TerrainData& tile, const TerrainNeighbors& neighbors, int step, float skirtDepth);

// The sample steps of the levels of detail for a resolution: the finest keeps at most
// 65 samples a side, each next level halves that.
std::array<int, 3> TerrainLodSteps(int resolution);

}  // namespace host

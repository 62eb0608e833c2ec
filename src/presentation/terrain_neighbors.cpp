#include "presentation/terrain_neighbors.h"

#include <cmath>
#include <vector>

#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/physics/terrain.h"

namespace presentation {

namespace {

std::vector<host::Terrain*> ChildTiles(const host::Transform& parent) {
  std::vector<host::Terrain*> tiles;
  // Hidden children count too; grandchildren do not.
  for (const host::Transform* child : parent.children()) {
    if (auto* tile = child->gameObject().GetComponent<host::Terrain>()) tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace

void TerrainNeighbors::SetBaseMapDistance(host::Terrain& tile) {
  // Four tile widths: beyond that a tile is small on screen and the base map looks the same.
  tile.basemapDistance = 4.0f * tile.terrainData().size().x;
}

void TerrainNeighbors::Start() {
  for (host::Terrain* tile : ChildTiles(transform())) {
    ++terrainNo;
    if (setMapDistance) SetBaseMapDistance(*tile);
  }
  if (terrainNo > 3) SetTerrainNeighbors();
  if (auto* own = gameObject().GetComponent<host::Terrain>()) SetBaseMapDistance(*own);
}

void TerrainNeighbors::SetTerrainNeighbors() {
  const int n = static_cast<int>(std::sqrt(static_cast<float>(terrainNo)));
  const std::vector<host::Terrain*> tiles = ChildTiles(transform());
  const int count = static_cast<int>(tiles.size());
  // A grid bigger than the tiles there are (terrainNo started above zero) stops at the first
  // tile it cannot find, keeping the links made so far and flushing nothing.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int k = i * n + j;
      const bool hasRight = j < n - 1, hasBottom = i < n - 1;
      if (k >= count || (hasRight && k + 1 >= count) || (hasBottom && k + n >= count)) return;
      tiles[k]->SetNeighbors(j > 0 ? tiles[k - 1] : nullptr, i > 0 ? tiles[k - n] : nullptr,
                             hasRight ? tiles[k + 1] : nullptr, hasBottom ? tiles[k + n] : nullptr);
    }
  }
  for (int k = 0; k < n * n; ++k) {
    if (k >= count) return;
    tiles[k]->Flush();
  }
}

void TerrainNeighbors::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation

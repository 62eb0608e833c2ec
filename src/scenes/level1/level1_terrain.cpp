#include <algorithm>
#include <fmt/format.h>

#include "host/physics/terrain.h"
#include "host/physics/terrain_collider.h"
#include "presentation/terrain_neighbors.h"
#include "scenes/level1/level1_track_parts.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

// A tile's heights are measured from its base.
std::vector<float> HeightsAboveBase(const TerrainTile& tile, float base) {
  std::vector<float> heights = tile.heights;
  for (float& h : heights) h -= base;
  return heights;
}

}  // namespace

host::SceneObject& BuildTerrainTiles(host::Scene& scene, host::Transform& parent, const TrackLayout& layout, int layer) {
  const TerrainHeights& ground = layout.terrain;
  host::SceneObject& grid = scene.CreateObject("Terrain", &parent);
  grid.SetLayer(layer);
  // The tiles are its children row by row from the +z side, each row from -x: the order the
  // stitching reads them in.
  for (const TerrainTile& tile : ground.tiles) {
    host::SceneObject& object = scene.CreateObject(fmt::format("Tile {}-{}", tile.row, tile.column), &grid.transform());
    object.SetLayer(layer);
    // The chase camera reads tile heights as world heights, so the base sits at world height 0
    // (or lower, for ground below 0).
    const float base = std::min(0.0f, ground.minHeight);
    object.transform().SetPosition({tile.origin.x, base, tile.origin.z});
    auto& terrain = object.AddComponent<host::Terrain>();
    host::TerrainData& data = terrain.terrainData();
    data.SetHeightmapResolution(ground.resolution);
    // A metre of headroom so the highest sample is never clamped.
    data.SetSize({ground.tileSize, ground.maxHeight - base + 1.0f, ground.tileSize});
    data.SetHeights(HeightsAboveBase(tile, base));
    object.AddComponent<host::TerrainCollider>();
  }
  grid.AddComponent<presentation::TerrainNeighbors>();
  return grid;
}

}  // namespace scenes

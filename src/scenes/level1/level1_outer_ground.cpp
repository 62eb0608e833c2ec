// Level1's outer ground: a ring of eight coarse terrain tiles, each as wide as the whole play
// grid, round it. The cameras look out past the play grid (the fly-over from 80 m up most of
// all); without the ring they would see where the world ends. The ring starts at the grid's own
// edge heights, so the ground runs on without a step, and rolls off into broad low hills that
// the fog swallows before the far clip. It is only seen: no collider, no stitching.

#include <algorithm>
#include <array>
#include <fmt/format.h>

#include "host/math/noise.h"
#include "host/physics/terrain.h"
#include "scenes/level1/level1_track_parts.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

constexpr int kOuterResolution = 65;      // 1/8 of the play tiles' sample density at this width
constexpr float kBlendDistance = 350.0f;  // from the grid's edge heights to the far hills
constexpr float kHillWavelength = 700.0f;
constexpr float kHillAmplitude = 28.0f;

struct GridBox {
  float minX, minZ, maxX, maxZ;
};

GridBox BoxOf(const TerrainHeights& ground) {
  const host::Vec3 first = ground.tiles.front().origin;
  GridBox box{first.x, first.z, first.x, first.z};
  for (const TerrainTile& t : ground.tiles) {
    box.minX = std::min(box.minX, t.origin.x);
    box.minZ = std::min(box.minZ, t.origin.z);
    box.maxX = std::max(box.maxX, t.origin.x + ground.tileSize);
    box.maxZ = std::max(box.maxZ, t.origin.z + ground.tileSize);
  }
  return box;
}

// World height of the outer ground at (x, z): the grid's nearest edge height at the grid,
// easing into the far hills farther out.
float OuterHeight(const TerrainHeights& ground, const GridBox& box, float farBase, float x, float z) {
  const float edgeX = std::clamp(x, box.minX, box.maxX), edgeZ = std::clamp(z, box.minZ, box.maxZ);
  const float edge = ground.HeightAt(edgeX, edgeZ);
  const float distance = std::hypot(x - edgeX, z - edgeZ);
  const float t = std::min(distance / kBlendDistance, 1.0f);
  const float ease = t * t * (3.0f - 2.0f * t);
  const float hills = farBase + kHillAmplitude * host::math::PerlinNoise(x / kHillWavelength + 3.3f, z / kHillWavelength + 8.1f);
  return edge + (hills - edge) * ease;
}

}  // namespace

host::SceneObject& BuildOuterGround(host::Scene& scene, host::Transform& parent, const TrackLayout& layout, int layer) {
  const TerrainHeights& ground = layout.terrain;
  const GridBox box = BoxOf(ground);
  const float width = box.maxX - box.minX;  // the grid is square
  const float farBase = 0.5f * (ground.minHeight + ground.maxHeight);
  host::SceneObject& ring = scene.CreateObject("OuterGround", &parent);
  ring.SetLayer(layer);
  const float spacing = width / static_cast<float>(kOuterResolution - 1);
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      if (row == 0 && column == 0) continue;  // the play grid
      const float x0 = box.minX + static_cast<float>(column) * width, z0 = box.minZ + static_cast<float>(row) * width;
      std::vector<float> heights(static_cast<size_t>(kOuterResolution) * kOuterResolution);
      float lowest = 0.0f, highest = 0.0f;
      for (int j = 0; j < kOuterResolution; ++j) {
        for (int i = 0; i < kOuterResolution; ++i) {
          const float h = OuterHeight(ground, box, farBase, x0 + i * spacing, z0 + j * spacing);
          heights[static_cast<size_t>(j) * kOuterResolution + i] = h;
          lowest = std::min(lowest, h);
          highest = std::max(highest, h);
        }
      }
      for (float& h : heights) h -= lowest;  // heights above the tile's base
      host::SceneObject& tile = scene.CreateObject(fmt::format("Outer {} {}", row, column), &ring.transform());
      tile.SetLayer(layer);
      tile.transform().SetPosition({x0, lowest, z0});
      auto& terrain = tile.AddComponent<host::Terrain>();
      host::TerrainData& data = terrain.terrainData();
      data.SetHeightmapResolution(kOuterResolution);
      data.SetSize({width, highest - lowest + 1.0f, width});
      data.SetHeights(std::move(heights));
      terrain.basemapDistance = width;  // far out the flat base map is all the eye can tell
    }
  }
  return ring;
}

}  // namespace scenes

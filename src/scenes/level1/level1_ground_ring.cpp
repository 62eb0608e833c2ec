// The ground beyond the world's edge: a ring of low-detail ground round the square of terrain
// tiles, so the fly-over and the far views see hills fade into the fog instead of the world
// ending in the sky's ground colour. It starts a little under the tiles' outer edge, follows the
// edge's heights and flattens out towards the distance, where the fog has covered everything.

#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "host/render/mesh.h"
#include "host/render/mesh_renderer.h"
#include "host/render/render_settings.h"
#include "scenes/level1/level1_track_parts.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

using host::Vec3;

// Each ring: how far out from the world's centre (the edge is 1), and how much of the way from
// the edge's own height to the mean edge height it has come; the first ring sits under the
// tiles so no gap shows along the seam.
struct RingStep {
  float scale;
  float flattening;
  float drop;  ///< metres below that height
};
constexpr std::array<RingStep, 5> kRings{{{0.99f, 0.0f, 2.0f}, {1.0f, 0.0f, 0.3f}, {1.3f, 0.5f, 0.3f},
                                          {2.0f, 1.0f, 0.3f}, {6.0f, 1.0f, 0.3f}}};

// Points along the square's edge, counter-clockwise seen from above, one per height sample.
std::vector<Vec3> EdgePoints(const TerrainHeights& ground, Vec3 min, float size) {
  const int perSide = ground.tilesPerSide * (ground.resolution - 1);
  const float step = size / static_cast<float>(perSide);
  const float inset = 0.01f;  // read the heights just inside the tiles
  std::vector<Vec3> points;
  const std::array<Vec3, 4> corners{min, min + Vec3(size, 0, 0), min + Vec3(size, 0, size), min + Vec3(0, 0, size)};
  for (size_t side = 0; side < 4; ++side) {
    const Vec3 from = corners[side], along = glm::normalize(corners[(side + 1) % 4] - from);
    for (int i = 0; i < perSide; ++i) {
      Vec3 p = from + along * (step * static_cast<float>(i));
      const float x = std::clamp(p.x, min.x + inset, min.x + size - inset);
      const float z = std::clamp(p.z, min.z + inset, min.z + size - inset);
      p.y = ground.HeightAt(x, z);
      points.push_back(p);
    }
  }
  return points;
}

// One side of the ring: the edge points of that side and the corner after it, out to the last
// ring. Four pieces rather than one let the renderer leave out the sides behind the camera and
// draw the others after the nearer ground, which then hides most of them.
host::MeshPtr SideMesh(const std::vector<Vec3>& edge, size_t side, Vec3 centre, float mean, float tileSize) {
  const size_t perSide = edge.size() / 4;
  auto mesh = std::make_shared<host::Mesh>("GroundRing");
  for (const RingStep& ring : kRings) {
    for (size_t i = 0; i <= perSide; ++i) {
      const Vec3& p = edge[(side * perSide + i) % edge.size()];
      Vec3 q = centre + (p - centre) * ring.scale;
      q.y = p.y + (mean - p.y) * ring.flattening - ring.drop;
      mesh->positions.push_back(q);
      mesh->uvs.push_back({q.x / tileSize, q.z / tileSize});
    }
  }
  const auto row = static_cast<uint32_t>(perSide + 1);
  for (uint32_t r = 0; r + 1 < kRings.size(); ++r) {
    for (uint32_t i = 0; i + 1 < row; ++i) {
      const uint32_t a = r * row + i, b = a + 1, c = a + row, d = b + row;
      // The edge runs counter-clockwise seen from above and c, d lie outside a, b: (a, b, c)
      // and (b, d, c) wind round an upward normal.
      mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
    }
  }
  mesh->RecalculateNormals();
  mesh->MarkChanged();
  return mesh;
}

std::vector<host::MeshPtr> RingMeshes(const TerrainHeights& ground) {
  Vec3 min(ground.tiles.front().origin);
  for (const TerrainTile& tile : ground.tiles) min = glm::min(min, tile.origin);
  min.y = 0;
  const float size = ground.tileSize * static_cast<float>(ground.tilesPerSide);
  const Vec3 centre = min + Vec3(size / 2, 0, size / 2);
  const std::vector<Vec3> edge = EdgePoints(ground, min, size);
  float mean = 0;
  for (const Vec3& p : edge) mean += p.y / static_cast<float>(edge.size());
  std::vector<host::MeshPtr> sides;
  for (size_t side = 0; side < 4; ++side) sides.push_back(SideMesh(edge, side, centre, mean, ground.tileSize));
  return sides;
}

}  // namespace

host::SceneObject& BuildGroundRing(host::Scene& scene, host::Transform& parent, const TrackLayout& layout, int layer) {
  host::SceneObject& ring = scene.CreateObject("GroundRing", &parent);
  ring.SetLayer(layer);
  host::Material* grass = scene.System<host::RenderSettings>().terrainMaterial.Get();
  int side = 0;
  for (host::MeshPtr mesh : RingMeshes(layout.terrain)) {
    host::SceneObject& piece = scene.CreateObject(fmt::format("Side {}", side++), &ring.transform());
    piece.SetLayer(layer);
    piece.AddComponent<host::MeshRenderer>(std::move(mesh), grass);
  }
  return ring;
}

}  // namespace scenes

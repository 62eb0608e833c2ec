// The ground beyond the world's edge: a ring of low-detail ground round the square of terrain
// tiles, so the fly-over and the far views see hills fade into the fog instead of the world
// ending in the sky's ground colour. It starts a little under the tiles' outer edge, follows the
// edge's heights and flattens out towards the distance, where the fog has covered everything.
// Every view but the ones looking straight down sees a good part of it, so its far rows are
// coarse: only the seam needs the edge's full detail.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "host/render/mesh.h"
#include "host/render/mesh_renderer.h"
#include "host/render/render_settings.h"
#include "host/render/terrain_mesh_builder.h"
#include "scenes/level1/level1_track_parts.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

using host::Vec3;

// Each row of the ring: how far out from the world's centre it lies (the edge is 1), how much of
// the way from the edge's own height to the mean edge height it has come, and how many edge
// samples apart its points are. The first row lies on the tiles' outer edge, a little under it,
// with a point at every edge point of the tiles' finest level of detail; the tiles' own skirt
// hangs below the edge, so nothing shows between the two. The rows beyond flatten towards the
// distance, where a coarse row of points draws the same slopes for far fewer triangles.
struct RingRow {
  float scale;
  float flattening;
  float drop;       ///< metres below that height
  int coarsening;   ///< points this many times farther apart than on the seam row
};
constexpr std::array<RingRow, 4> kRows{{{1.0f, 0.0f, 0.3f, 1}, {1.3f, 0.5f, 0.3f, 4}, {2.0f, 1.0f, 0.3f, 16},
                                        {6.0f, 1.0f, 0.3f, 16}}};

// Points along the square's edge, counter-clockwise seen from above, `step` height samples
// apart, so each lands on a tile's edge vertex.
std::vector<Vec3> EdgePoints(const TerrainHeights& ground, Vec3 min, float size, int step) {
  const int perSide = ground.tilesPerSide * (ground.resolution - 1) / step;
  const float spacing = size / static_cast<float>(perSide);
  const float inset = 0.01f;  // read the heights just inside the tiles
  std::vector<Vec3> points;
  const std::array<Vec3, 4> corners{min, min + Vec3(size, 0, 0), min + Vec3(size, 0, size), min + Vec3(0, 0, size)};
  for (size_t side = 0; side < 4; ++side) {
    const Vec3 from = corners[side], along = glm::normalize(corners[(side + 1) % 4] - from);
    for (int i = 0; i < perSide; ++i) {
      Vec3 p = from + along * (spacing * static_cast<float>(i));
      const float x = std::clamp(p.x, min.x + inset, min.x + size - inset);
      const float z = std::clamp(p.z, min.z + inset, min.z + size - inset);
      p.y = ground.HeightAt(x, z);
      points.push_back(p);
    }
  }
  return points;
}

// Joins two neighbouring rows of different spacing, `inner` points then `outer` points, without
// a T-junction: a zip that always steps along the row whose next segment's middle comes first,
// so every segment of either row is the edge of exactly one triangle.
void StitchRows(host::Mesh& mesh, uint32_t inner, uint32_t innerSegments, uint32_t outer, uint32_t outerSegments) {
  uint32_t i = 0, o = 0;
  while (i < innerSegments || o < outerSegments) {
    const bool stepInner =
        o == outerSegments || (i < innerSegments && (2 * i + 1) * outerSegments < (2 * o + 1) * innerSegments);
    // The edge runs counter-clockwise seen from above and the outer row lies outside the inner
    // one: both triangles wind round an upward normal.
    if (stepInner) {
      mesh.indices.insert(mesh.indices.end(), {inner + i, inner + i + 1, outer + o});
      ++i;
    } else {
      mesh.indices.insert(mesh.indices.end(), {inner + i, outer + o + 1, outer + o});
      ++o;
    }
  }
}

// A row's point spacing in seam points: its coarsening, or the nearest smaller one that splits
// the side evenly, so every row ends on the side's corner.
size_t RowStride(size_t perSide, int coarsening) {
  auto stride = static_cast<size_t>(std::max(coarsening, 1));
  while (perSide % stride != 0) --stride;
  return stride;
}

// One side of the ring: the edge points of that side and the corner after it, out to the last
// row. Four pieces rather than one let the renderer leave out the sides behind the camera and
// draw the others after the nearer ground, which then hides most of them.
host::MeshPtr SideMesh(const std::vector<Vec3>& edge, size_t side, Vec3 centre, float mean, float tileSize) {
  const size_t perSide = edge.size() / 4;
  auto mesh = std::make_shared<host::Mesh>("GroundRing");
  std::vector<uint32_t> rowStart, rowSegments;
  for (const RingRow& row : kRows) {
    const size_t stride = RowStride(perSide, row.coarsening);
    rowStart.push_back(static_cast<uint32_t>(mesh->positions.size()));
    rowSegments.push_back(static_cast<uint32_t>(perSide / stride));
    for (size_t i = 0; i <= perSide; i += stride) {
      const Vec3& p = edge[(side * perSide + i) % edge.size()];
      Vec3 q = centre + (p - centre) * row.scale;
      q.y = p.y + (mean - p.y) * row.flattening - row.drop;
      mesh->positions.push_back(q);
      mesh->uvs.push_back({q.x / tileSize, q.z / tileSize});
    }
  }
  for (size_t r = 0; r + 1 < kRows.size(); ++r) {
    StitchRows(*mesh, rowStart[r], rowSegments[r], rowStart[r + 1], rowSegments[r + 1]);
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
  // The seam row meets the tiles' finest edge point for point; finer would only add points that
  // no tile draws.
  const int seamStep = host::TerrainLodSteps(ground.resolution)[0];
  const std::vector<Vec3> edge = EdgePoints(ground, min, size, seamStep);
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

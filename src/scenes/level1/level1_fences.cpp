#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "host/physics/mesh_collider.h"
#include "host/render/mesh_renderer.h"
#include "scenes/level1/level1_track_parts.h"
#include "scenes/models/mesh_assembly.h"
#include "scenes/models/model_materials.h"
#include "scenes/models/primitive_meshes.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

using host::Vec3;
namespace math = host::math;

constexpr float kEdgeGap = 1.5f;         // metres from the road edge out to the fence
constexpr int kPostSpacing = 4;          // centreline samples (metres) between posts
constexpr size_t kChunkSamples = 100;    // road length per drawn fence piece
constexpr size_t kPiecesPerWall = 5;     // drawn pieces per collision wall
constexpr float kPostHeight = 1.0f;
constexpr float kRailHeights[] = {0.45f, 0.85f};
constexpr float kWallBottom = -0.4f;     // the collision wall reaches a little into the ground
constexpr float kWallTop = 3.0f;         // and well above the rails: a bike thrown up in a crash stays in

// The two fence lines of one stretch of road: post foot points on the left and the right.
struct FenceLines {
  std::vector<Vec3> left, right;
};

FenceLines PostPoints(const TrackLayout& layout, size_t first, size_t count) {
  const auto& samples = layout.centreline.samples();
  const float lateral = 0.5f * layout.config.road.width + kEdgeGap;
  FenceLines lines;
  // The last post ends the stretch exactly, where the next stretch's first post stands.
  for (size_t k = 0;; k += kPostSpacing) {
    const size_t at = std::min(k, count);
    const CentrelineSample& s = samples[(first + at) % samples.size()];
    lines.left.push_back(s.position - s.right * lateral);
    lines.right.push_back(s.position + s.right * lateral);
    if (at == count) break;
  }
  return lines;
}

// Posts in the first submesh, rails in the second.
host::MeshPtr FenceMesh(const FenceLines& lines) {
  MeshAssembly m("Fence");
  for (const auto* line : {&lines.left, &lines.right}) {
    for (const Vec3& foot : *line) {
      m.Add(primitives::UnitBox(), foot + Vec3(0, 0.5f * kPostHeight, 0), math::kIdentity, {0.12f, kPostHeight, 0.12f});
    }
  }
  m.NextSubmesh();
  for (const auto* line : {&lines.left, &lines.right}) {
    for (size_t i = 0; i + 1 < line->size(); ++i) {
      const Vec3 a = (*line)[i], b = (*line)[i + 1];
      for (float h : kRailHeights) {
        m.Add(primitives::UnitBox(), (a + b) * 0.5f + Vec3(0, h, 0), math::LookRotation(b - a),
              {0.05f, 0.16f, math::Distance(a, b)});
      }
    }
  }
  return m.Finish();
}

// A wall of quads along each fence line that the bikes bump against. Walls of several fence
// pieces share one collider: every collider costs its share of each physics step.
struct Walls {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
};

void AddWalls(Walls& walls, const FenceLines& lines) {
  std::vector<Vec3>& vertices = walls.vertices;
  std::vector<uint32_t>& indices = walls.indices;
  for (const auto* line : {&lines.left, &lines.right}) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vec3& foot : *line) {
      vertices.push_back(foot + Vec3(0, kWallBottom, 0));
      vertices.push_back(foot + Vec3(0, kWallTop, 0));
    }
    for (uint32_t i = 0; i + 1 < line->size(); ++i) {
      const uint32_t a = first + 2 * i;
      indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
  }
}

void EmitWalls(host::Scene& scene, host::Transform& bounds, Walls& walls, int index) {
  if (walls.indices.empty()) return;
  host::SceneObject& wall = scene.CreateObject(fmt::format("Wall {:02}", index), &bounds);
  wall.AddComponent<host::MeshCollider>().SetMesh(std::move(walls.vertices), std::move(walls.indices));
  walls = {};
}

}  // namespace

host::SceneObject& BuildRaceBounds(host::Scene& scene, const TrackLayout& layout) {
  host::Material& post = SharedMaterial(scene, "FencePost", {0.92f, 0.91f, 0.88f, 1}, 0.1f);
  host::Material& rail = SharedMaterial(scene, "FenceRail", {0.80f, 0.16f, 0.10f, 1}, 0.2f);
  host::SceneObject& bounds = scene.CreateObject("RaceBounds");
  const size_t total = layout.centreline.samples().size();
  Walls walls;
  int wallCount = 0;
  for (size_t first = 0, index = 0; first < total; first += kChunkSamples, ++index) {
    const FenceLines lines = PostPoints(layout, first, std::min(kChunkSamples, total - first));
    host::SceneObject& chunk = scene.CreateObject(fmt::format("Fence {:02}", index), &bounds.transform());
    chunk.AddComponent<host::MeshRenderer>(FenceMesh(lines), &post).SetMaterials({&post, &rail});
    AddWalls(walls, lines);
    if ((index + 1) % kPiecesPerWall == 0) EmitWalls(scene, bounds.transform(), walls, ++wallCount);
  }
  EmitWalls(scene, bounds.transform(), walls, ++wallCount);
  return bounds;
}

}  // namespace scenes

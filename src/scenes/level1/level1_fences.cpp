#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "host/core/frame_output.h"
#include "host/physics/box_set_collider.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "scenes/level1/level1_track_parts.h"
#include "scenes/models/mesh_assembly.h"
#include "scenes/models/model_materials.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

using host::Vec3;
namespace math = host::math;

constexpr float kEdgeGap = 1.5f;         // metres from the road edge out to the fence
constexpr int kPostSpacing = 4;          // centreline samples (metres) between posts
constexpr size_t kChunkSamples = 100;    // road length per drawn fence piece
constexpr size_t kPostsPerPanel = 2;     // post gaps per collision box
constexpr size_t kPiecesPerWall = 5;     // drawn fence pieces per collider
constexpr float kWallDepth = 3.0f;       // metres from the fence line out into the field
constexpr float kPostHeight = 1.0f;
constexpr float kRailHeights[] = {0.45f, 0.85f};
constexpr float kWallBottom = -0.4f;     // the collision wall reaches a little into the ground
constexpr float kWallTop = 3.0f;         // and well above the rails: a bike thrown up in a crash stays in
constexpr float kFarDetail = 50.0f;      // beyond this a piece is drawn from its coarse parts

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

// The parts a fence is made of, as near and far views draw them. A post stands in the ground, so
// none has a bottom; a rail's ends sit inside the posts at either end, so none has ends. Far off,
// where the camera is always well above the rails, a rail has no underside either, and one rail
// spans several post gaps wherever it passes through every post between within `railStraying`
// of the posts' centres (well inside the post: it still goes in and out of each one). Their tops
// stay at every distance: from high up (the fly-over) a fence is a thin line of rail tops.
struct FenceParts {
  host::MeshPtr post, rail;
  float railStraying = 0.0f;  ///< metres
};

const FenceParts& NearParts() {
  namespace m = host::meshes;
  static const FenceParts parts{m::Box({1, 1, 1}, m::kAllBoxFaces & ~m::kFaceMinusY),
                                m::Box({1, 1, 1}, m::kAllBoxFaces & ~(m::kFacePlusZ | m::kFaceMinusZ))};
  return parts;
}

const FenceParts& FarParts() {
  namespace m = host::meshes;
  static const FenceParts parts{NearParts().post, m::Box({1, 1, 1}, m::kFacePlusX | m::kFaceMinusX | m::kFacePlusY),
                                0.03f};
  return parts;
}

// Whether the straight line from post `from` to post `to` passes every post between within
// `straying` metres of its centre line.
bool StraightEnough(const std::vector<Vec3>& line, size_t from, size_t to, float straying) {
  const Vec3 a = line[from], along = line[to] - a;
  const float length2 = glm::dot(along, along);
  for (size_t k = from + 1; k < to; ++k) {
    const float t = std::clamp(glm::dot(line[k] - a, along) / length2, 0.0f, 1.0f);
    if (glm::distance(a + along * t, line[k]) > straying) return false;
  }
  return true;
}

// The posts a line's rails run between: every post, or as few as `straying` allows.
std::vector<size_t> RailStops(const std::vector<Vec3>& line, float straying) {
  std::vector<size_t> stops{0};
  while (stops.back() + 1 < line.size()) {
    size_t to = stops.back() + 1;
    while (to + 1 < line.size() && StraightEnough(line, stops.back(), to + 1, straying)) ++to;
    stops.push_back(to);
  }
  return stops;
}

// Posts in the first submesh, rails in the second. Nothing draws them in a run whose frames are
// not drawn (the walls below are what the bikes meet), so there the mesh stays empty.
host::MeshPtr FenceMesh(const FenceLines& lines, const FenceParts& parts) {
  MeshAssembly m("Fence");
  if (!host::FrameOutput::drawn()) return m.Finish();
  for (const auto* line : {&lines.left, &lines.right}) {
    for (const Vec3& foot : *line) {
      m.Add(*parts.post, foot + Vec3(0, 0.5f * kPostHeight, 0), math::kIdentity, {0.12f, kPostHeight, 0.12f});
    }
  }
  m.NextSubmesh();
  for (const auto* line : {&lines.left, &lines.right}) {
    const std::vector<size_t> stops = RailStops(*line, parts.railStraying);
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
      const Vec3 a = (*line)[stops[i]], b = (*line)[stops[i + 1]];
      for (float h : kRailHeights) {
        m.Add(*parts.rail, (a + b) * 0.5f + Vec3(0, h, 0), math::LookRotation(b - a), {0.05f, 0.16f, math::Distance(a, b)});
      }
    }
  }
  host::MeshPtr mesh = m.Finish();
  mesh->MarkGpuOnly();  // only drawn (the walls are boxes of their own): no CPU copy after upload
  return mesh;
}

// The walls the bikes bump against: a deep box behind each fence panel (two post gaps long),
// its road-side face on the fence line, on the fence layer, which the wheels' rays do not see.
// A bike's centre has to get deeper into a box than half the box before the contact pushes it
// out on the far side, and at the fastest top speed a bike crosses less than 1.5 m in a physics
// step even head on. Neighbouring boxes share the corners of their road-side faces, so the wall
// has no gap on the road side, in bends too. The boxes have no friction: a bike scraping along
// the fence slides instead of being dragged round it. The boxes of several fence pieces share
// one collider: every collider costs its share of each physics step.
struct WallSet {
  host::Scene& scene;
  host::Transform& bounds;
  int layer;
  std::vector<host::BoxSetCollider::Box> boxes;
  int count;
};

void AddWalls(WallSet& walls, const std::vector<Vec3>& line, float outward) {
  for (size_t i = 0; i + 1 < line.size(); i += kPostsPerPanel) {
    const Vec3 a = line[i];
    const Vec3 b = line[std::min(i + kPostsPerPanel, line.size() - 1)];
    const Vec3 along = b - a;
    if (math::Magnitude(along) < 1e-3f) continue;
    const Vec3 away = math::Normalized(math::Cross(math::kUp, along)) * outward;
    const Vec3 foot = (a + b) * 0.5f + away * (0.5f * kWallDepth);
    walls.boxes.push_back({foot + Vec3(0.0f, 0.5f * (kWallTop + kWallBottom), 0.0f), math::LookRotation(along),
                           {kWallDepth, kWallTop - kWallBottom, math::Magnitude(along)}});
  }
}

void EmitWalls(WallSet& walls) {
  if (walls.boxes.empty()) return;
  host::SceneObject& wall = walls.scene.CreateObject(fmt::format("Wall {:02}", ++walls.count), &walls.bounds);
  wall.SetLayer(walls.layer);
  auto& set = wall.AddComponent<host::BoxSetCollider>();
  set.friction = 0.0f;
  set.SetBoxes(std::move(walls.boxes));
  walls.boxes = {};
}

}  // namespace

host::SceneObject& BuildRaceBounds(host::Scene& scene, const TrackLayout& layout, int wallLayer) {
  host::Material& post = SharedMaterial(scene, "FencePost", {0.92f, 0.91f, 0.88f, 1}, 0.1f);
  host::Material& rail = SharedMaterial(scene, "FenceRail", {0.80f, 0.16f, 0.10f, 1}, 0.2f);
  host::SceneObject& bounds = scene.CreateObject("RaceBounds");
  const size_t total = layout.centreline.samples().size();
  WallSet walls{scene, bounds.transform(), wallLayer, {}, 0};
  for (size_t first = 0, index = 0; first < total; first += kChunkSamples, ++index) {
    const FenceLines lines = PostPoints(layout, first, std::min(kChunkSamples, total - first));
    host::SceneObject& chunk = scene.CreateObject(fmt::format("Fence {:02}", index), &bounds.transform());
    auto& renderer = chunk.AddComponent<host::MeshRenderer>(FenceMesh(lines, NearParts()), &post);
    renderer.SetMaterials({&post, &rail});
    renderer.farMesh = FenceMesh(lines, FarParts());
    renderer.farDistance = kFarDetail;
    // The left fence's outside is to the left of the driving direction, the right one's to the right.
    AddWalls(walls, lines.left, -1.0f);
    AddWalls(walls, lines.right, 1.0f);
    if ((index + 1) % kPiecesPerWall == 0) EmitWalls(walls);
  }
  EmitWalls(walls);
  return bounds;
}

}  // namespace scenes

// Trees, rocks and bend signs along Level1's road, batched by stretch of road.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "host/math/noise.h"
#include "host/render/buried_faces.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "scenes/level1/level1_track_parts.h"
#include "scenes/models/mesh_assembly.h"
#include "scenes/models/mesh_batch.h"
#include "scenes/models/model_materials.h"
#include "scenes/models/primitive_meshes.h"
#include "scenes/track/route_survey.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

using host::Vec3;
namespace math = host::math;
namespace prim = primitives;

// Props line the road where the camera sees them (they are culled beyond 80 m anyway).
constexpr float kWalkStep = 9.0f;        // metres along the road between placement tries
constexpr float kBatchLength = 80.0f;    // metres of road whose props are drawn as one
constexpr float kNearest = 14.0f;        // closest a prop stands to any part of the road
constexpr float kBand = 55.0f;           // how far beyond that they spread
constexpr float kWorldMargin = 6.0f;     // keep clear of the terrain's outer edge
constexpr float kSignGap = 3.5f;         // signs stand this far beyond the road edge
constexpr float kSharpBend = 60.0f;      // degrees of turn that earn warning signs
constexpr int kSignsPerBend = 3;
constexpr float kMidDetail = 45.0f;      // beyond this the props are drawn from rounder-than-coarse shapes
constexpr float kFarDetail = 150.0f;     // beyond this the props are drawn from coarse shapes

enum class PropKind { RoundTree, Pine, Rock };

// The looks, in the order the batches index them.
enum Look : size_t { kBark, kLeaves, kNeedles, kRock, kPost, kBoard, kLookCount };

struct PropShapes {
  BatchShape roundTree;  // trunk, crown
  BatchShape pine;       // trunk, crown
  BatchShape rock;
  BatchShape sign;       // posts, board
};

// One prop's parts, placed, in submeshes by look: joined with the faces each part buries inside
// another left out (the tops of the trunks in the crowns, the crowns' and tiers' overlaps).
class PropParts {
 public:
  PropParts& Add(const host::Mesh& part, const Vec3& at, const host::Quat& turn, const Vec3& scale) {
    MeshAssembly placed(part.name());
    placed.Add(part, at, turn, scale);
    parts_.push_back({placed.Finish(), submesh_});
    return *this;
  }
  PropParts& NextSubmesh() {
    ++submesh_;
    return *this;
  }
  BatchShape Cut(const char* name, const std::vector<size_t>& looks) const {
    std::vector<const host::Mesh*> meshes;
    for (const Part& part : parts_) meshes.push_back(part.mesh.get());
    const std::vector<host::MeshPtr> kept = host::WithoutBuriedFaces(meshes);
    MeshAssembly joined(name);
    for (size_t i = 0; i < parts_.size(); ++i) {
      if (i > 0 && parts_[i].submesh != parts_[i - 1].submesh) joined.NextSubmesh();
      joined.Add(*kept[i], Vec3(0));
    }
    return CutByLook(*joined.Finish(), looks);
  }

 private:
  struct Part {
    host::MeshPtr mesh;
    int submesh;
  };
  std::vector<Part> parts_;
  int submesh_ = 0;
};

// The props from a given sphere and cylinder; fine ones near, coarse ones far off.
PropShapes BuildShapes(const host::Mesh& sphere, const host::Mesh& cylinder) {
  PropShapes p;
  PropParts round;
  round.Add(cylinder, {0, 1.1f, 0}, math::kIdentity, {0.36f, 2.2f, 0.36f}).NextSubmesh();
  round.Add(sphere, {0, 3.3f, 0}, math::kIdentity, {3.4f, 3.0f, 3.4f});
  round.Add(sphere, {0.7f, 2.8f, 0.4f}, math::kIdentity, {2.2f, 2.0f, 2.2f});
  p.roundTree = round.Cut("RoundTree", {kBark, kLeaves});
  PropParts pine;
  pine.Add(cylinder, {0, 0.8f, 0}, math::kIdentity, {0.30f, 1.6f, 0.30f}).NextSubmesh();
  // Tiers that narrow towards the top stand in for a cone.
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    pine.Add(sphere, {0, 2.2f + 1.25f * t, 0}, math::kIdentity, Vec3(2.6f - 0.7f * t, 1.7f, 2.6f - 0.7f * t));
  }
  p.pine = pine.Cut("Pine", {kBark, kNeedles});
  PropParts rock;
  rock.Add(sphere, {0, 0.2f, 0}, math::kIdentity, {1.6f, 0.9f, 1.2f});
  rock.Add(sphere, {0.45f, 0.1f, 0.2f}, math::Euler(0, 30, 15), {0.9f, 0.6f, 0.8f});
  p.rock = rock.Cut("Rock", {kRock});
  PropParts sign;
  for (float x : {-0.6f, 0.6f}) sign.Add(cylinder, {x, 0.7f, 0}, math::kIdentity, {0.08f, 1.4f, 0.08f});
  sign.NextSubmesh();
  sign.Add(prim::UnitBox(), {0, 1.45f, 0}, math::kIdentity, {1.8f, 0.8f, 0.06f});
  p.sign = sign.Cut("BendSign", {kPost, kBoard});
  return p;
}

const PropShapes& Shapes() {
  static const PropShapes shapes = BuildShapes(prim::UnitSphere(), prim::UnitCylinder());
  return shapes;
}

// Between the fine and the coarse shapes: a crown's outline is as round to the eye past the
// middle distance as the fine one's is near (its corners stray from the circle by under a pixel).
const PropShapes& MidShapes() {
  static const host::MeshPtr sphere = host::meshes::Sphere(0.5f, 12, 7);
  static const host::MeshPtr cylinder = host::meshes::Cylinder(0.5f, 1.0f, 10);
  static const PropShapes shapes = BuildShapes(*sphere, *cylinder);
  return shapes;
}

const PropShapes& FarShapes() {
  static const PropShapes shapes = BuildShapes(prim::CoarseUnitSphere(), prim::CoarseUnitCylinder());
  return shapes;
}

// One stretch's props three times over: as they are, and from ever coarser shapes for farther
// views.
struct PropBatch {
  MeshBatch near, mid, far;
  explicit PropBatch(const Vec3& origin) : near(kLookCount, origin), mid(kLookCount, origin), far(kLookCount, origin) {}
  void Add(BatchShape PropShapes::*shape, const Vec3& at, const host::Quat& turn, float scale) {
    near.Add(Shapes().*shape, at, turn, scale);
    mid.Add(MidShapes().*shape, at, turn, scale);
    far.Add(FarShapes().*shape, at, turn, scale);
  }
};

struct PropMaterials {
  std::array<host::Material*, kLookCount> byLook{};
};

PropMaterials Materials(host::Scene& scene) {
  PropMaterials m;
  m.byLook = {&SharedMaterial(scene, "Bark", {0.36f, 0.27f, 0.19f, 1}, 0.05f),
              &SharedMaterial(scene, "Leaves", {0.30f, 0.45f, 0.18f, 1}, 0.05f),
              &SharedMaterial(scene, "Needles", {0.16f, 0.32f, 0.17f, 1}, 0.05f),
              &SharedMaterial(scene, "Rock", {0.55f, 0.50f, 0.44f, 1}, 0.1f),
              &SharedMaterial(scene, "SignPost", {0.25f, 0.25f, 0.27f, 1}, 0.3f),
              &SharedMaterial(scene, "SignBoard", {0.96f, 0.78f, 0.10f, 1}, 0.3f)};
  for (Look textured : {kLeaves, kNeedles, kRock}) m.byLook[textured]->texture = host::ProceduralTexture::Noise;
  m.byLook[kBoard]->texture = host::ProceduralTexture::Stripes;
  m.byLook[kBoard]->textureScale = 3.0f;
  return m;
}

class PropPlacer {
 public:
  PropPlacer(host::Scene& scene, host::Transform& parent, const TrackLayout& layout, int layer)
      : scene_(scene), parent_(parent), layout_(layout), layer_(layer), materials_(Materials(scene)),
        random_(layout.config.terrain.seed * 7919u + 17u) {}

  void LineTheRoad() {
    const Centreline& line = layout_.centreline;
    for (float start = 0.0f; start < line.length(); start += kBatchLength) {
      PropBatch batch(line.At(start + 0.5f * kBatchLength).position);
      for (float d = start; d < std::min(start + kBatchLength, line.length()); d += kWalkStep) {
        const CentrelineSample s = line.At(d);
        for (float side : {-1.0f, 1.0f}) TryProp(batch, s, side);
      }
      Emit(batch, "Props");
    }
  }

  // Warning signs on the outside of the sharp bends, facing the riders coming in.
  void SignTheBends() {
    const float edge = 0.5f * layout_.config.road.width + kSignGap;
    for (const Bend& bend : SurveyRoute(layout_.centreline).bends) {
      if (std::fabs(bend.turnDegrees) < kSharpBend) continue;
      const float outside = bend.turnDegrees > 0.0f ? -1.0f : 1.0f;
      PropBatch batch(layout_.centreline.At(bend.startDistance).position);
      for (int i = 0; i < kSignsPerBend; ++i) {
        const CentrelineSample s = layout_.centreline.At(bend.startDistance + 8.0f + 12.0f * static_cast<float>(i));
        const Vec3 at = s.position + s.right * (outside * edge);
        batch.Add(&PropShapes::sign, at, math::LookRotation(-s.forward), 1.0f);
      }
      Emit(batch, "Signs");
    }
  }

 private:
  void TryProp(PropBatch& batch, const CentrelineSample& s, float side) {
    const float spread = std::pow(random_.Value(), 1.6f) * kBand;
    const Vec3 guess = s.position + s.right * (side * (kNearest + spread)) + s.forward * random_.Range(-4.0f, 4.0f);
    const float roll = random_.Value();
    const float yaw = random_.Range(0.0f, 360.0f);
    const float size = random_.Range(0.75f, 1.35f);
    const float tilt = random_.Range(-12.0f, 12.0f);
    const float rockSize = random_.Range(0.6f, 1.8f);
    if (!Clear(guess)) return;
    const Vec3 foot{guess.x, layout_.terrain.HeightAt(guess.x, guess.z), guess.z};
    const PropKind kind = roll < 0.38f ? PropKind::RoundTree : roll < 0.66f ? PropKind::Pine : PropKind::Rock;
    switch (kind) {
      case PropKind::RoundTree:
        batch.Add(&PropShapes::roundTree, foot, math::Euler(0, yaw, 0), size);
        break;
      case PropKind::Pine:
        batch.Add(&PropShapes::pine, foot, math::Euler(0, yaw, 0), size * 1.2f);
        break;
      case PropKind::Rock:
        // Half sunk and tipped a little, so rocks sit in the ground rather than on it.
        batch.Add(&PropShapes::rock, foot - Vec3(0, 0.25f * size * rockSize, 0), math::Euler(tilt, yaw, 0), size * rockSize);
        break;
    }
  }

  // Away from every stretch of the road (it passes close to itself in places) and on the map.
  bool Clear(const Vec3& p) const {
    const TerrainConfig& t = layout_.config.terrain;
    const float lo = kWorldMargin, hi = t.worldSize() - kWorldMargin;
    const float u = p.x - t.origin.x, v = p.z - t.origin.y;
    if (u < lo || u > hi || v < lo || v > hi) return false;
    return layout_.RoadDistanceAt(p.x, p.z) >= kNearest;
  }

  void Emit(PropBatch& batch, const char* kind) {
    if (batch.near.empty()) return;
    std::vector<size_t> used, midUsed, farUsed;
    host::MeshPtr mesh = batch.near.Finish(used);
    host::MeshPtr mid = batch.mid.Finish(midUsed);
    host::MeshPtr far = batch.far.Finish(farUsed);
    mesh->MarkGpuOnly();  // merged scenery is only drawn: no CPU copy after upload
    mid->MarkGpuOnly();
    far->MarkGpuOnly();
    host::SceneObject& object = scene_.CreateObject(fmt::format("{} {:02}", kind, ++count_), &parent_);
    object.SetLayer(layer_);
    object.transform().SetPosition(batch.near.origin());
    std::vector<host::Material*> looks;
    for (size_t look : used) looks.push_back(materials_.byLook[look]);
    auto& renderer = object.AddComponent<host::MeshRenderer>(mesh, looks.front());
    renderer.SetMaterials(looks);
    // The same looks in the same order: the same shapes' parts.
    renderer.midMesh = std::move(mid);
    renderer.midDistance = kMidDetail;
    renderer.farMesh = std::move(far);
    renderer.farDistance = kFarDetail;
  }

  host::Scene& scene_;
  host::Transform& parent_;
  const TrackLayout& layout_;
  int layer_;
  PropMaterials materials_;
  math::Random random_;  // its own seed: the scenery is the same whatever a race's seed
  int count_ = 0;
};

}  // namespace

host::SceneObject& BuildProps(host::Scene& scene, host::Transform& parent, const TrackLayout& layout, int layer) {
  host::SceneObject& props = scene.CreateObject("Props", &parent);
  props.SetLayer(layer);
  PropPlacer placer(scene, props.transform(), layout, layer);
  placer.LineTheRoad();
  placer.SignTheBends();
  return props;
}

}  // namespace scenes

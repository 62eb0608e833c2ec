#include "scenes/level1/level1_race_arrow.h"

#include <array>

#include "host/render/mesh_builder.h"
#include "host/render/mesh_renderer.h"
#include "scenes/models/model_object.h"

namespace scenes {
namespace {

using host::Vec2;
using host::Vec3;

constexpr float kHalfThickness = 0.06f;
// The outline seen from above, round the shape: shaft from the tail, then the head.
constexpr std::array<Vec2, 7> kOutline{{
    {-0.12f, -0.5f}, {0.12f, -0.5f}, {0.12f, 0.05f}, {0.32f, 0.05f}, {0.0f, 0.55f}, {-0.32f, 0.05f}, {-0.12f, 0.05f},
}};
// Where the arrow rides in the camera's frame, metres: ahead of it and a little up.
const Vec3 kCameraOffset{0, 0.95f, 4.2f};

Vec3 At(Vec2 p, float y) { return {p.x, y, p.y}; }

void AddCaps(host::MeshBuilder& b) {
  for (float side : {1.0f, -1.0f}) {
    const float y = side * kHalfThickness;
    const Vec3 normal{0, side, 0};
    uint32_t v[kOutline.size()];
    for (size_t i = 0; i < kOutline.size(); ++i) v[i] = b.Vertex(At(kOutline[i], y), normal, kOutline[i]);
    b.Quad(v[0], v[1], v[2], v[6]);  // the shaft
    b.Triangle(v[3], v[4], v[5]);    // the head
    b.Quad(v[2], v[3], v[5], v[6]);  // where they meet
  }
}

void AddSides(host::MeshBuilder& b) {
  for (size_t i = 0; i < kOutline.size(); ++i) {
    const Vec2 a = kOutline[i];
    const Vec2 c = kOutline[(i + 1) % kOutline.size()];
    const Vec2 edge = c - a;
    const Vec3 normal = host::math::Normalized({edge.y, 0, -edge.x});  // outward for this winding
    b.Quad(b.Vertex(At(a, -kHalfThickness), normal, {0, 0}), b.Vertex(At(c, -kHalfThickness), normal, {1, 0}),
           b.Vertex(At(c, kHalfThickness), normal, {1, 1}), b.Vertex(At(a, kHalfThickness), normal, {0, 1}));
  }
}

}  // namespace

host::MeshPtr ArrowMesh() {
  auto mesh = std::make_shared<host::Mesh>("Direction Arrow");
  host::MeshBuilder builder(*mesh);
  AddCaps(builder);
  AddSides(builder);
  mesh->MarkChanged();
  return mesh;
}

host::SceneObject& BuildDirectionArrow(host::Scene& scene, host::Transform* camera, host::Material& material) {
  if (!camera) {
    host::SceneObject& loose = scene.CreateObject("DirectionArrow");
    loose.AddComponent<host::MeshRenderer>(ArrowMesh(), &material);
    return loose;
  }
  return MeshObject(scene, *camera, "DirectionArrow", ArrowMesh(), material, kCameraOffset);
}

}  // namespace scenes

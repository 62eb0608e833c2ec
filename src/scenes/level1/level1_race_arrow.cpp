#include "scenes/level1/level1_race_arrow.h"

#include <array>

#include "host/render/mesh_builder.h"
#include "host/render/mesh_renderer.h"
#include "scenes/models/model_object.h"

namespace scenes {
namespace {

using host::Vec2;
using host::Vec3;

// The outline round the shape, (across, along): shaft from the tail, then the head.
constexpr std::array<Vec2, 7> kOutline{{
    {-0.12f, -0.5f}, {0.12f, -0.5f}, {0.12f, 0.05f}, {0.32f, 0.05f}, {0.0f, 0.55f}, {-0.32f, 0.05f}, {-0.12f, 0.05f},
}};
constexpr float kPlateHalfThickness = 0.06f;
constexpr float kFinScale = 0.7f;  // the upright fin is a smaller copy of the flat plate
// Where the arrow rides in the camera's frame, metres: ahead of it and a little up, above the
// rider's head on screen.
const Vec3 kCameraOffset{0, 0.6f, 4.6f};

// One arrow-shaped plate along +z: `across` is the outline's sideways axis, `thick` the axis of
// its thickness.
struct Plate {
  Vec3 across;
  Vec3 thick;
  float scale;
  Vec3 At(Vec2 p, float t) const { return across * (p.x * scale) + Vec3{0, 0, p.y} + thick * t; }
};

void AddCaps(host::MeshBuilder& b, const Plate& plate) {
  for (float side : {1.0f, -1.0f}) {
    const float t = side * kPlateHalfThickness;
    const Vec3 normal = plate.thick * side;
    uint32_t v[kOutline.size()];
    for (size_t i = 0; i < kOutline.size(); ++i) v[i] = b.Vertex(plate.At(kOutline[i], t), normal, kOutline[i]);
    b.Quad(v[0], v[1], v[2], v[6]);  // the shaft
    b.Triangle(v[3], v[4], v[5]);    // the head
    b.Quad(v[2], v[3], v[5], v[6]);  // where they meet
  }
}

void AddSides(host::MeshBuilder& b, const Plate& plate) {
  for (size_t i = 0; i < kOutline.size(); ++i) {
    const Vec2 from = kOutline[i];
    const Vec2 to = kOutline[(i + 1) % kOutline.size()];
    const Vec3 a = plate.At(from, 0);
    const Vec3 c = plate.At(to, 0);
    // The outline runs anticlockwise, so (dy, -dx) of an edge points out of the shape.
    const Vec2 edge = to - from;
    const Vec3 normal = host::math::Normalized(plate.across * edge.y + Vec3{0, 0, -edge.x});
    const Vec3 up = plate.thick * kPlateHalfThickness;
    b.Quad(b.Vertex(a - up, normal, {0, 0}), b.Vertex(c - up, normal, {1, 0}), b.Vertex(c + up, normal, {1, 1}),
           b.Vertex(a + up, normal, {0, 1}));
  }
}

}  // namespace

host::MeshPtr ArrowMesh() {
  auto mesh = std::make_shared<host::Mesh>("Direction Arrow");
  host::MeshBuilder builder(*mesh);
  // A flat plate seen from above and an upright fin seen from the side: whichever way the arrow
  // turns, one of them shows its outline to the camera.
  for (const Plate& plate : {Plate{{1, 0, 0}, {0, 1, 0}, 1.0f}, Plate{{0, 1, 0}, {1, 0, 0}, kFinScale}}) {
    AddCaps(builder, plate);
    AddSides(builder, plate);
  }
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

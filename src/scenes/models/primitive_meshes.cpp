#include "scenes/models/primitive_meshes.h"

#include <algorithm>

#include "host/render/mesh_generators.h"

namespace scenes::primitives {

const host::Mesh& UnitBox() {
  static const host::MeshPtr mesh = host::meshes::Box({1, 1, 1});
  return *mesh;
}

const host::Mesh& UnitCylinder(Detail detail) {
  static const host::MeshPtr near = host::meshes::Cylinder(0.5f, 1.0f, 14);
  static const host::MeshPtr far = host::meshes::Cylinder(0.5f, 1.0f, 6);
  return detail == Detail::Near ? *near : *far;
}

const host::Mesh& UnitSphere(Detail detail) {
  static const host::MeshPtr near = host::meshes::Sphere(0.5f, 16, 10);
  static const host::MeshPtr far = host::meshes::Sphere(0.5f, 8, 5);
  return detail == Detail::Near ? *near : *far;
}

const host::Mesh& CoarseUnitCylinder() { return UnitCylinder(Detail::Far); }

const host::Mesh& CoarseUnitSphere() { return UnitSphere(Detail::Far); }

host::MeshPtr Capsule(float radius, float length, Detail detail) {
  const bool near = detail == Detail::Near;
  return host::meshes::Capsule(radius, length + 2.0f * radius, near ? 12 : 6, near ? 6 : 2);
}

int RoundSides(int nearSides, Detail detail) { return detail == Detail::Near ? nearSides : std::max(6, nearSides / 2); }

}  // namespace scenes::primitives

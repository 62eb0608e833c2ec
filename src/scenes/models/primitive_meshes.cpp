/*
 * Builds each shared unit mesh on its first request and keeps it in a function-local static, so
 * later calls return the same object, while Capsule generates a new mesh on every call.
 */
#include "scenes/models/primitive_meshes.h"

#include "host/render/mesh_generators.h"

namespace scenes::primitives {

const host::Mesh& UnitBox() {
  static const host::MeshPtr mesh = host::meshes::Box({1, 1, 1});
  return *mesh;
}

const host::Mesh& UnitCylinder() {
  static const host::MeshPtr mesh = host::meshes::Cylinder(0.5f, 1.0f, 14);
  return *mesh;
}

const host::Mesh& UnitSphere() {
  static const host::MeshPtr mesh = host::meshes::Sphere(0.5f, 16, 10);
  return *mesh;
}

const host::Mesh& CoarseUnitCylinder() {
  static const host::MeshPtr mesh = host::meshes::Cylinder(0.5f, 1.0f, 6);
  return *mesh;
}

const host::Mesh& CoarseUnitSphere() {
  static const host::MeshPtr mesh = host::meshes::Sphere(0.5f, 8, 5);
  return *mesh;
}

host::MeshPtr Capsule(float radius, float length) {
  // The generator takes the overall height, caps included: radius 0.06 and length 0.34 ask for
  // 0.46.
  return host::meshes::Capsule(radius, length + 2.0f * radius, 12, 6);
}

}  // namespace scenes::primitives

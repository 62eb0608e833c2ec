#pragma once
// Generated meshes. All are centred on their object's origin unless said otherwise; lengths in
// metres. Primitive axes follow the usual convention: cylinders and capsules stand along +y
// (turn a wheel 90 degrees about z), planes face +y.

#include <vector>

#include "host/render/mesh.h"

namespace host::meshes {

MeshPtr Box(const Vec3& size = {1, 1, 1});
// The faces of a box, by the way each faces. A part seen only from some sides (a fence rail
// whose ends sit inside its posts, a post standing in the ground) leaves the others out: they
// cost their triangles on every frame and never show.
enum BoxFaces : unsigned {
  kFacePlusX = 1u << 0,
  kFaceMinusX = 1u << 1,
  kFacePlusY = 1u << 2,
  kFaceMinusY = 1u << 3,
  kFacePlusZ = 1u << 4,
  kFaceMinusZ = 1u << 5,
  kAllBoxFaces = (1u << 6) - 1,
};
MeshPtr Box(const Vec3& size, unsigned faces);
MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
MeshPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Total height includes both caps (at least 2 * radius).
MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int rings = 8);
// width along x, depth along z, split into `subdivisions` quads each way.
MeshPtr Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);

// A height grid of resolution x resolution samples covering size.x by size.y, starting at the
// origin and running towards +x (columns) and +z (rows); heights row-major (row = z index).
// Normals are taken from the heights when `normals` is empty.
MeshPtr TerrainGrid(const std::vector<float>& heights, int resolution, Vec2 size,
                    const std::vector<Vec3>& normals = {});

// A flat strip `width` wide along a polyline (the road), each side at half the width from the
// line, lifted by `lift`. u runs 0..1 across, v grows by one per `width` of length.
MeshPtr Ribbon(const std::vector<Vec3>& points, float width, bool closed, float lift = 0.0f);

}  // namespace host::meshes

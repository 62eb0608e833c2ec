#include "host/render/buried_faces.h"

#include <glm/geometric.hpp>

namespace host {
namespace {

// A convex part as the planes of its faces, outward normals.
struct Planes {
  std::vector<Vec3> normals, points;
};

Planes PlanesOf(const Mesh& mesh) {
  Planes planes;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
               c = mesh.positions[mesh.indices[t + 2]];
    const Vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    if (length < 1e-12f) continue;  // the slivers at a sphere's poles
    planes.normals.push_back(n / length);
    planes.points.push_back(a);
  }
  return planes;
}

// Inside every face's plane by a millimetre: a corner on the other part's surface is not inside.
bool Inside(const Planes& planes, const Vec3& p) {
  constexpr float kMargin = 1e-3f;
  for (size_t i = 0; i < planes.normals.size(); ++i) {
    if (glm::dot(planes.normals[i], p - planes.points[i]) > -kMargin) return false;
  }
  return !planes.normals.empty();
}

// The copy of `mesh` with the triangles kept.
MeshPtr Kept(const Mesh& mesh, const std::vector<bool>& keep) {
  std::vector<uint32_t> indices;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    if (keep[t / 3]) indices.insert(indices.end(), mesh.indices.begin() + t, mesh.indices.begin() + t + 3);
  }
  auto copy = std::make_shared<Mesh>(TrianglesOf(mesh, indices, mesh.name()));
  copy->MarkChanged();
  return copy;
}

}  // namespace

std::vector<MeshPtr> WithoutBuriedFaces(const std::vector<const Mesh*>& parts) {
  std::vector<Planes> planes;
  for (const Mesh* part : parts) planes.push_back(PlanesOf(*part));
  std::vector<MeshPtr> kept;
  for (size_t i = 0; i < parts.size(); ++i) {
    const Mesh& mesh = *parts[i];
    // Which of the part's corners each other part holds.
    std::vector<std::vector<bool>> held(parts.size());
    for (size_t j = 0; j < parts.size(); ++j) {
      if (j == i) continue;
      held[j].resize(mesh.positions.size());
      for (size_t v = 0; v < mesh.positions.size(); ++v) held[j][v] = Inside(planes[j], mesh.positions[v]);
    }
    std::vector<bool> keep(mesh.indices.size() / 3, true);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      for (size_t j = 0; j < parts.size() && keep[t / 3]; ++j) {
        if (j == i) continue;
        const auto& in = held[j];
        if (in[mesh.indices[t]] && in[mesh.indices[t + 1]] && in[mesh.indices[t + 2]]) keep[t / 3] = false;
      }
    }
    kept.push_back(Kept(mesh, keep));
  }
  return kept;
}

}  // namespace host

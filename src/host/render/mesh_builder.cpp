/*
 * Appends to the mesh it was given and returns vertex indices for building triangles. Vertices
 * must be added first, because Triangle reads their positions and normals to choose the winding.
 * Bounds are left to the caller's MarkChanged.
 */
#include "host/render/mesh_builder.h"

#include <glm/geometric.hpp>

namespace host {

uint32_t MeshBuilder::Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  mesh_.positions.push_back(position);
  // Callers may pass any non-zero length.
  mesh_.normals.push_back(glm::normalize(normal));
  mesh_.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  const auto& p = mesh_.positions;
  const auto& n = mesh_.normals;
  const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
  if (glm::dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::GridQuads(uint32_t first, uint32_t rows, uint32_t columns) {
  for (uint32_t r = 0; r + 1 < rows; ++r) {
    for (uint32_t c = 0; c + 1 < columns; ++c) {
      const uint32_t i = first + r * columns + c;
      // With first 0 and 3 columns, cell (0, 0) joins vertices 0, 3, 4 and 1.
      Quad(i, i + columns, i + columns + 1, i + 1);
    }
  }
}

}  // namespace host

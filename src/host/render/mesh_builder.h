#pragma once
// Helper for the mesh generators: appends vertices and triangles, turning every triangle so that
// its winding agrees with its vertex normals (front faces are the ones the normals point out of).

#include <cstdint>

#include "host/render/mesh.h"

namespace host {

class MeshBuilder {
 public:
  explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

  uint32_t Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  // a-b-c-d around the quad, either way round.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A grid of quads over vertices laid out row by row, `columns` vertices per row.
  void GridQuads(uint32_t first, uint32_t rows, uint32_t columns);

 private:
  Mesh& mesh_;
};

}  // namespace host

#include "host/render/gl/gl_mesh_cache.h"

#include <vector>

namespace host {
namespace {
constexpr uint64_t kUnusedFramesBeforeRelease = 1800;

// Normals fit in 10 bits a component (signed, normalised; the shader renormalises), which takes
// a quarter off every vertex buffer the driver keeps.
struct PackedVertex {
  float position[3];
  uint32_t normal;  // GL_INT_2_10_10_10_REV: x in the low bits, then y, z, and 2 unused
  float uv[2];
};

uint32_t PackNormal(const Vec3& n) {
  const auto component = [](float v, int shift) {
    const float clamped = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
    const auto signed10 = static_cast<int32_t>(clamped * 511.0f + (clamped < 0 ? -0.5f : 0.5f));
    return (static_cast<uint32_t>(signed10) & 0x3FFu) << shift;
  };
  return component(n.x, 0) | component(n.y, 10) | component(n.z, 20);
}
// Most meshes (terrain tiles, bikes, riders, small batches) number their vertices in 16 bits,
// which halves their index buffers in the driver.
void UploadIndices(const std::vector<uint32_t>& indices, size_t vertexCount, GlMesh& gpu) {
  const bool narrow = vertexCount <= 0xFFFF;
  gpu.indexType = narrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  gpu.indexBytes = narrow ? sizeof(uint16_t) : sizeof(uint32_t);
  if (!narrow) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    return;
  }
  const std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(uint16_t)),
               shortIndices.data(), GL_STATIC_DRAW);
}
}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [id, gpu] : meshes_) Release(gpu);
}

void GlMeshCache::Release(GlMesh& gpu) {
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  glDeleteVertexArrays(1, &gpu.vertexArray);
  gpu = {};
}

const GlMesh& GlMeshCache::Bind(const Mesh& mesh) {
  GlMesh& gpu = meshes_[mesh.id()];
  if (!mesh.released() && (gpu.vertexArray == 0 || gpu.version != mesh.version())) {
    Upload(mesh, gpu);
    gpu.kept = mesh.gpuOnly();
    // Scene meshes are always made mutable (shared pointers to non-const meshes); the draw path
    // only sees them as const. Freeing a GPU-only mesh's staging arrays is its owner's standing
    // request, and leaves everything the draw reads (counts, submeshes, bounds) as it was.
    if (mesh.gpuOnly()) const_cast<Mesh&>(mesh).ReleaseArrays();
  }
  gpu.lastUsedFrame = frame_;
  glBindVertexArray(gpu.vertexArray);
  return gpu;
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gpu) {
  if (gpu.vertexArray == 0) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  std::vector<PackedVertex> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec3& p = mesh.positions[i];
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
    const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0, 0);
    vertices[i] = {{p.x, p.y, p.z}, PackNormal(n), {uv.x, uv.y}};
  }
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  UploadIndices(mesh.indices, vertices.size(), gpu);
  const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
  for (GLuint a = 3; a <= 6; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  gpu.version = mesh.version();
}

void GlMeshCache::EndFrame() {
  ++frame_;
  for (uint64_t id : Mesh::TakeRetiredGpuOnlyIds()) {
    auto it = meshes_.find(id);
    if (it == meshes_.end()) continue;
    Release(it->second);
    meshes_.erase(it);
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // a GPU-only mesh has no CPU copy left to upload again: its entry stays
    if (!it->second.kept && frame_ - it->second.lastUsedFrame > kUnusedFramesBeforeRelease) {
      Release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace host

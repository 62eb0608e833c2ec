#pragma once
// GPU copies of meshes: one vertex array per mesh (interleaved position, normal, uv and an index
// buffer), uploaded on first use and again when the mesh's version changes. Entries of meshes
// nobody drew for a while are dropped, so rebuilt terrain and closed scenes free their memory;
// GPU-only meshes free their CPU arrays on upload instead, and their entries stay.

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "host/render/mesh.h"

namespace host {

struct GlMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  uint64_t version = 0;
  uint64_t lastUsedFrame = 0;
  GLenum indexType = GL_UNSIGNED_INT;  ///< 16-bit when the mesh has few enough vertices
  size_t indexBytes = 4;
  bool kept = false;  ///< the mesh is GPU-only: this is its only copy, never dropped
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The vertex array of the mesh, bound; instance attributes 3..6 are left for the caller.
  const GlMesh& Bind(const Mesh& mesh);
  void EndFrame();  ///< drops what went unused for half a minute of frames
  size_t size() const { return meshes_.size(); }

 private:
  void Upload(const Mesh& mesh, GlMesh& gpu);
  static void Release(GlMesh& gpu);

  std::unordered_map<uint64_t, GlMesh> meshes_;
  uint64_t frame_ = 0;
};

}  // namespace host

#pragma once
// Triangle geometry shared by renderers: positions, normals, texture coordinates and indices,
// split into submeshes that take one material each. Meshes are shared (std::shared_ptr); the
// GPU copy is keyed by id() and refreshed whenever version() changes; a GPU-only mesh keeps no
// CPU copy once uploaded.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/math/math.h"

namespace host {

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 extents() const { return (max - min) * 0.5f; }
};

struct Submesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  size_t triangleCount() const { return indexCount / 3; }
};

class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  ~Mesh();
  Mesh(const Mesh&) = default;
  Mesh(Mesh&&) = default;
  Mesh& operator=(const Mesh&) = default;
  Mesh& operator=(Mesh&&) = default;

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  const std::string& name() const { return name_; }

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;    ///< unit length, one per position
  std::vector<Vec2> uvs;        ///< one per position
  std::vector<uint32_t> indices;
  std::vector<Submesh> submeshes;  ///< empty means one submesh of all indices

  // Call after editing the arrays: recomputes the bounds and marks the GPU copy stale.
  void MarkChanged();
  const Bounds& bounds() const { return bounds_; }
  size_t triangleCount() const { return (released_ ? releasedIndexCount_ : indices.size()) / 3; }
  size_t submeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
  Submesh submesh(size_t index) const;

  // Scenery built once and never read again on the CPU (merged props: tens of megabytes) marks
  // itself GPU-only: its arrays are only a staging copy, freed by the renderer once uploaded.
  // Counts, submeshes and bounds stay. Such a mesh is drawn by one renderer and never edited.
  void MarkGpuOnly() { gpuOnly_ = true; }
  bool gpuOnly() const { return gpuOnly_; }
  bool released() const { return released_; }
  void ReleaseArrays();
  // Ids of GPU-only meshes destroyed since the last call: their GPU copies, the only ones left,
  // are never evicted by disuse and go when the mesh does (a closed level frees its scenery).
  static std::vector<uint64_t> TakeRetiredGpuOnlyIds();

  // Smooth normals from the triangles (area weighted), for generators that do not know them.
  void RecalculateNormals();

 private:
  uint64_t id_;
  uint64_t version_ = 1;
  std::string name_;
  Bounds bounds_;
  bool gpuOnly_ = false;
  bool released_ = false;
  size_t releasedIndexCount_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

// The triangles that `indices` pick out of `mesh` (indices into its vertices, three a triangle)
// as a mesh of their own: only the vertices they use, numbered in the order the list first uses
// them, with their normals and uvs where `mesh` has them. One submesh, its bounds not yet
// worked out (MarkChanged).
Mesh TrianglesOf(const Mesh& mesh, std::span<const uint32_t> indices, std::string name = {});

}  // namespace host

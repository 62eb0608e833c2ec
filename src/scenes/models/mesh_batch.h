#pragma once
// Many placed copies of a few shapes, merged by look: a stretch of scenery (hundreds of trees and
// rocks) becomes one mesh with a submesh per look, drawn by one renderer. Separate objects would
// each cost the engine a little in every pass of every frame. In a run whose frames are not drawn
// the copies are only counted: the mesh comes out empty (tens of megabytes never built), the
// looks it would use are the same.

#include <memory>
#include <vector>

#include "host/math/math.h"
#include "host/render/mesh.h"
#include "scenes/models/mesh_assembly.h"

namespace scenes {

// A shape cut up by look: piece i is drawn with look `looks[i]`.
struct BatchShape {
  std::vector<host::Mesh> pieces;
  std::vector<size_t> looks;
};

// Cuts a mesh into one piece per submesh (each holding only the vertices it uses); submesh i is
// drawn with looks[i], the last look serving any further submeshes.
BatchShape CutByLook(const host::Mesh& mesh, const std::vector<size_t>& looks);

class MeshBatch {
 public:
  // `origin` is where the batch's object will stand; vertices are kept relative to it.
  MeshBatch(size_t lookCount, const host::Vec3& origin);

  // One copy of `shape`: scaled, then turned, then moved to `at` (world).
  void Add(const BatchShape& shape, const host::Vec3& at, const host::Quat& turn, float scale);
  bool empty() const { return copies_ == 0; }
  const host::Vec3& origin() const { return origin_; }

  // The merged mesh, a submesh for each look that has anything in it, those looks in
  // `looksUsed` in submesh order. The batch is spent afterwards.
  host::MeshPtr Finish(std::vector<size_t>& looksUsed);

 private:
  host::Vec3 origin_;
  bool drawn_;  // frames are drawn: the copies are merged
  std::vector<bool> lookUsed_;
  std::vector<std::unique_ptr<MeshAssembly>> byLook_;
  int copies_ = 0;
};

}  // namespace scenes

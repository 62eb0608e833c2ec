#include "scenes/models/mesh_batch.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/frame_output.h"

namespace scenes {
namespace {

host::Mesh CutSubmesh(const host::Mesh& mesh, size_t index) {
  const host::Submesh range = mesh.submesh(index);
  return host::TrianglesOf(mesh, std::span(mesh.indices).subspan(range.firstIndex, range.indexCount));
}

}  // namespace

BatchShape CutByLook(const host::Mesh& mesh, const std::vector<size_t>& looks) {
  BatchShape shape;
  for (size_t sub = 0; sub < mesh.submeshCount(); ++sub) {
    shape.pieces.push_back(CutSubmesh(mesh, sub));
    // `looks` must not be empty. With two looks, submesh 3 takes looks[1].
    shape.looks.push_back(looks[std::min(sub, looks.size() - 1)]);
  }
  return shape;
}

MeshBatch::MeshBatch(size_t lookCount, const host::Vec3& origin)
    : origin_(origin), drawn_(host::FrameOutput::drawn()), lookUsed_(lookCount, false) {
  for (size_t i = 0; i < lookCount; ++i) byLook_.push_back(std::make_unique<MeshAssembly>(fmt::format("Look{}", i)));
}

void MeshBatch::Add(const BatchShape& shape, const host::Vec3& at, const host::Quat& turn, float scale) {
  for (size_t i = 0; i < shape.pieces.size(); ++i) {
    // Noted even when nothing is drawn, because Finish then has no geometry to tell it which looks
    // occur.
    lookUsed_.at(shape.looks[i]) = lookUsed_.at(shape.looks[i]) || !shape.pieces[i].positions.empty();
    if (drawn_) byLook_.at(shape.looks[i])->Add(shape.pieces[i], at - origin_, turn, host::Vec3(scale));
  }
  ++copies_;
}

host::MeshPtr MeshBatch::Finish(std::vector<size_t>& looksUsed) {
  MeshAssembly all("Batch");
  if (!drawn_) {
    // Nothing will draw it: the object gets its looks, the mesh stays empty.
    for (size_t look = 0; look < lookUsed_.size(); ++look) {
      if (lookUsed_[look]) looksUsed.push_back(look);
    }
    return all.Finish();
  }
  for (size_t look = 0; look < byLook_.size(); ++look) {
    host::MeshPtr part = byLook_[look]->Finish();
    if (part->positions.empty()) continue;
    // Closing the range after each look keeps submesh k paired with looksUsed[k]. `looksUsed` is
    // appended to, so it should arrive empty.
    all.Add(*part, host::math::kZero).NextSubmesh();
    looksUsed.push_back(look);
  }
  host::MeshPtr merged = all.Finish();
  // Grown copy by copy, the arrays hold up to twice what they use; a level keeps dozens of
  // batches alive until their first upload.
  merged->positions.shrink_to_fit();
  merged->normals.shrink_to_fit();
  merged->uvs.shrink_to_fit();
  merged->indices.shrink_to_fit();
  return merged;
}

}  // namespace scenes

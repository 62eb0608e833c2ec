/*
 * Merges primitives into one growing mesh by transforming their vertices and shifting their
 * indices. Submeshes are ranges of the index array, closed as the caller moves on, and Finish
 * gives the mesh away, after which the assembly must not be used.
 */
#include "scenes/models/mesh_assembly.h"

#include <utility>

namespace scenes {

using host::Quat;
using host::Vec3;
namespace math = host::math;

MeshAssembly::MeshAssembly(std::string name) : mesh_(std::make_shared<host::Mesh>(std::move(name))) {}

MeshAssembly& MeshAssembly::Add(const host::Mesh& part, const Vec3& position, const Quat& rotation, const Vec3& scale) {
  host::Mesh& m = *mesh_;
  // Taken before any vertex is appended: with 24 vertices already there, the part's index 2
  // becomes 26.
  const auto base = static_cast<uint32_t>(m.positions.size());
  // Normals take the inverse scale so stretched parts still shade along their true surfaces.
  const Vec3 inverseScale{1.0f / scale.x, 1.0f / scale.y, 1.0f / scale.z};
  for (size_t i = 0; i < part.positions.size(); ++i) {
    m.positions.push_back(position + rotation * (part.positions[i] * scale));
    m.normals.push_back(math::Normalized(rotation * (part.normals[i] * inverseScale)));
    // Parts without enough uvs are padded, so the arrays stay equally long.
    m.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : host::Vec2{0, 0});
  }
  for (uint32_t index : part.indices) m.indices.push_back(base + index);
  return *this;
}

MeshAssembly& MeshAssembly::AddBetween(const host::Mesh& part, const Vec3& from, const Vec3& to, const Vec3& crossScale) {
  // From y = 0 to y = 2 the part is centred at 1 and stretched by 2, so its ends meet both points.
  const float length = math::Distance(from, to);
  return Add(part, (from + to) * 0.5f, AlongSegment(from, to), {crossScale.x, crossScale.y * length, crossScale.z});
}

MeshAssembly& MeshAssembly::NextSubmesh() {
  CloseSubmesh();
  return *this;
}

void MeshAssembly::CloseSubmesh() {
  const auto end = static_cast<uint32_t>(mesh_->indices.size());
  // An empty range is skipped, so repeated calls do not use up a material.
  if (end > submeshStart_) mesh_->submeshes.push_back({submeshStart_, end - submeshStart_});
  submeshStart_ = end;
}

host::MeshPtr MeshAssembly::Finish() {
  // A mesh of one part needs no submesh list; several parts keep theirs.
  if (!mesh_->submeshes.empty()) CloseSubmesh();
  mesh_->MarkChanged();
  return std::move(mesh_);
}

Quat AlongSegment(const Vec3& from, const Vec3& to) { return math::FromToRotation(math::kUp, to - from); }

}  // namespace scenes

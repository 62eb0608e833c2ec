#include "host/render/mesh.h"

#include <algorithm>
#include <utility>
#include <atomic>
#include <mutex>

namespace host {
namespace {
uint64_t NextMeshId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
struct Retired {
  std::mutex mutex;
  std::vector<uint64_t> ids;
};
Retired& RetiredGpuOnly() {
  static Retired retired;
  return retired;
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::~Mesh() {
  // A mesh that still has its arrays is not recorded.
  if (!released_) return;
  Retired& retired = RetiredGpuOnly();
  const std::lock_guard<std::mutex> lock(retired.mutex);
  retired.ids.push_back(id_);
}

std::vector<uint64_t> Mesh::TakeRetiredGpuOnlyIds() {
  Retired& retired = RetiredGpuOnly();
  const std::lock_guard<std::mutex> lock(retired.mutex);
  // The exchange leaves an empty list behind, so a recorded id is handed out once.
  return std::exchange(retired.ids, {});
}
Mesh::Mesh(std::string name) : id_(NextMeshId()), name_(std::move(name)) {}

void Mesh::MarkChanged() {
  ++version_;
  if (positions.empty()) {
    bounds_ = {};
    return;
  }
  // Seeded from a real point; starting at zero would pull the origin into the box.
  bounds_.min = bounds_.max = positions.front();
  for (const Vec3& p : positions) {
    bounds_.min = glm::min(bounds_.min, p);
    bounds_.max = glm::max(bounds_.max, p);
  }
}

void Mesh::ReleaseArrays() {
  // Both the implicit submesh and the index count must be saved before the swaps, since they are
  // read from indices.size().
  if (submeshes.empty()) submeshes.push_back({0, static_cast<uint32_t>(indices.size())});
  releasedIndexCount_ = indices.size();
  released_ = true;
  // swap with empties: clear() would keep the capacity
  std::vector<Vec3>().swap(positions);
  std::vector<Vec3>().swap(normals);
  std::vector<Vec2>().swap(uvs);
  std::vector<uint32_t>().swap(indices);
}

Submesh Mesh::submesh(size_t index) const {
  if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  // An index past the end gives the last submesh.
  return submeshes[std::min(index, submeshes.size() - 1)];
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Unnormalised cross product: larger triangles weigh more.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    const float length = glm::length(n);
    // Unused vertices and cancelled sums have no direction, so they get +y instead of a division
    // by zero.
    n = length > 1e-12f ? n / length : Vec3(0, 1, 0);
  }
}

Mesh TrianglesOf(const Mesh& mesh, std::span<const uint32_t> indices, std::string name) {
  Mesh picked(std::move(name));
  std::vector<uint32_t> renumbered(mesh.positions.size(), UINT32_MAX);
  for (const uint32_t from : indices) {
    if (renumbered[from] == UINT32_MAX) {
      renumbered[from] = static_cast<uint32_t>(picked.positions.size());
      picked.positions.push_back(mesh.positions[from]);
      if (!mesh.normals.empty()) picked.normals.push_back(mesh.normals[from]);
      if (!mesh.uvs.empty()) picked.uvs.push_back(mesh.uvs[from]);
    }
    picked.indices.push_back(renumbered[from]);
  }
  return picked;
}

}  // namespace host

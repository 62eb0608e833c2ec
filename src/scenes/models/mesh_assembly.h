#pragma once
// Builds one mesh out of several generated primitives, each placed, turned and stretched in the
// assembly's frame. Parts that never move against each other and share a material are drawn as
// one mesh this way: one renderer and one draw instead of a dozen.

#include <cstdint>
#include <string>

#include "host/math/math.h"
#include "host/render/mesh.h"

namespace scenes {

class MeshAssembly {
 public:
  explicit MeshAssembly(std::string name);

  // Appends `part` scaled by `scale`, then turned by `rotation`, then moved to `position`.
  MeshAssembly& Add(const host::Mesh& part, const host::Vec3& position, const host::Quat& rotation = host::math::kIdentity,
                    const host::Vec3& scale = host::math::kOne);
  // A primitive stretched between two points: `part` stands along +y with its ends at y = ±0.5
  // (the unit cylinder and capsule of the generators), so it is scaled to the gap along y.
  MeshAssembly& AddBetween(const host::Mesh& part, const host::Vec3& from, const host::Vec3& to,
                           const host::Vec3& crossScale = host::math::kOne);

  // Ends the current submesh: what is added next is drawn with the renderer's next material.
  MeshAssembly& NextSubmesh();

  bool empty() const { return mesh_->positions.empty(); }
  // The finished mesh; the assembly is spent afterwards.
  host::MeshPtr Finish();

 private:
  void CloseSubmesh();

  host::MeshPtr mesh_;
  uint32_t submeshStart_ = 0;
};

// Rotation that takes +y onto the direction from `from` to `to`, with no twist beyond that.
host::Quat AlongSegment(const host::Vec3& from, const host::Vec3& to);

}  // namespace scenes

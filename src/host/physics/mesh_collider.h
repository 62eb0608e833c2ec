#pragma once
// Static geometry from a triangle mesh (a ramp, a fence, a building). It never moves with a
// body; it follows its own transform if code moves it.

#include <cstdint>
#include <vector>

#include "host/physics/collider.h"

namespace host {

class MeshCollider final : public Collider {
  DL_COMPONENT(MeshCollider)
 public:
  // Vertices in the object's local frame and three indices per triangle.
  void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

  ShapeKey shapeKey() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  bool canMoveWithBody() const override { return false; }
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    Collider::ForEachField(self, visit);
    visit("vertexCount", static_cast<int64_t>(self.vertices_.size()));
    visit("triangleCount", static_cast<int64_t>(self.indices_.size() / 3));
  }

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
  uint64_t revision_ = 0;
};

}  // namespace host

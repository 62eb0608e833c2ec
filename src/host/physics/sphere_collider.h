#pragma once

#include "host/physics/collider.h"

namespace host {

class SphereCollider final : public Collider {
  DL_COMPONENT(SphereCollider)
 public:
  Vec3 center{0, 0, 0};   ///< local frame
  float radius = 0.5f;    ///< metres before the object's scale (the largest axis scale applies)

  ShapeKey shapeKey() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  Vec3 shapeCenter() const override { return center; }
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    Collider::ForEachField(self, visit);
    visit("center", self.center);
    visit("radius", self.radius);
  }
};

}  // namespace host

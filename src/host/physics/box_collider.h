#pragma once

#include "host/physics/collider.h"

namespace host {

class BoxCollider final : public Collider {
  DL_COMPONENT(BoxCollider)
 public:
  Vec3 center{0, 0, 0};  ///< box centre in the object's local frame
  Vec3 size{1, 1, 1};    ///< full edge lengths along the local axes, before the object's scale

  ShapeKey shapeKey() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  Vec3 shapeCenter() const override { return center; }
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    Collider::ForEachField(self, visit);
    visit("center", self.center);
    visit("size", self.size);
  }
};

}  // namespace host

#pragma once

#include "host/physics/collider.h"

namespace host {

class CapsuleCollider final : public Collider {
  DL_COMPONENT(CapsuleCollider)
 public:
  enum Direction { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };

  Vec3 center{0, 0, 0};  ///< local frame
  float radius = 0.5f;   ///< metres before scale
  float height = 2.0f;   ///< full length including both caps, metres before scale
  int direction = kAxisY;

  ShapeKey shapeKey() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  Vec3 shapeCenter() const override { return center; }
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    Collider::ForEachField(self, visit);
    visit("center", self.center);
    visit("radius", self.radius);
    visit("height", self.height);
    visit("direction", self.direction);
  }
};

}  // namespace host

#include "host/physics/capsule_collider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "host/physics/rigidbody.h"  // the attached body a dump names

namespace host {

Collider::ShapeKey CapsuleCollider::shapeKey() const {
  return {{radius, height, static_cast<float>(direction)}, 0};
}

// The radius scales with the larger of the two cross axes, the length with the capsule's axis;
// the straight part is what is left of the length between the two caps.
std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
  const int axis = std::clamp(direction, 0, 2);
  const float along = scale[axis];
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = std::max(1e-3f, radius * across);
  const float straight = std::max(0.0f, height * along - 2.0f * r);
  switch (axis) {
    case kAxisX: return std::make_unique<btCapsuleShapeX>(r, straight);
    case kAxisZ: return std::make_unique<btCapsuleShapeZ>(r, straight);
    default: return std::make_unique<btCapsuleShape>(r, straight);
  }
}

void CapsuleCollider::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

/*
 * Builds a Bullet box from the size and the object's scale, with the unscaled size as its shape
 * key.
 */
#include "host/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "host/physics/bullet/bullet_convert.h"

namespace host {

Collider::ShapeKey BoxCollider::shapeKey() const { return {{size.x, size.y, size.z}, 0}; }

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
  // A mirrored scale must not give negative extents: size 2 at scale -3 gives 3.
  const Vec3 half = glm::abs(size * scale) * 0.5f;
  return std::make_unique<btBoxShape>(bullet::ToBt(glm::max(half, Vec3(1e-3f))));
}

void BoxCollider::Describe(FieldSink& out) const {
  Collider::Describe(out);
  out.Field("center", center);
  out.Field("size", size);
}

}  // namespace host

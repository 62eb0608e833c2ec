/*
 * Builds a Bullet sphere from the radius and the object's scale; the key holds just the radius, as
 * the centre is reported separately.
 */
#include "host/physics/sphere_collider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace host {

Collider::ShapeKey SphereCollider::shapeKey() const { return {{radius}, 0}; }

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) const {
  const float largest = std::max({scale.x, scale.y, scale.z});
  // A sphere can't be stretched, so scale (1, 3, 2) with radius 0.5 gives 1.5; the floor keeps the
  // radius above zero.
  return std::make_unique<btSphereShape>(std::max(1e-3f, radius * largest));
}

void SphereCollider::Describe(FieldSink& out) const {
  Collider::Describe(out);
  out.Field("center", center);
  out.Field("radius", radius);
}

}  // namespace host

#include "host/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "host/physics/bullet/bullet_convert.h"
#include "host/physics/rigidbody.h"  // the attached body a dump names

namespace host {

Collider::ShapeKey BoxCollider::shapeKey() const { return {{size.x, size.y, size.z}, 0}; }

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
  // A mirrored scale must not give negative extents: size 2 at scale -3 gives 3.
  const Vec3 half = glm::abs(size * scale) * 0.5f;
  return std::make_unique<btBoxShape>(bullet::ToBt(glm::max(half, Vec3(1e-3f))));
}

void BoxCollider::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

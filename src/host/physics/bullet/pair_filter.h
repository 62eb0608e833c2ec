#pragma once
// Decides which pairs of collision objects Bullet looks at closely:
//   - two objects of one body never meet (a trigger riding on a body, the body's own shape);
//   - trigger volumes see only objects that belong to a body, never static geometry or triggers;
//   - otherwise at least one side must be a simulated body (static and kinematic things
//     never touch each other);
//   - and the layer matrix must let the two layers meet.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace host::bullet {

struct CollisionOwner;

bool OwnersMeet(const CollisionOwner& a, const CollisionOwner& b);

class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace host::bullet

/*
 * Applies the pair rules to the owners stored as user pointers on Bullet's collision objects,
 * before any close test.
 */
#include "host/physics/bullet/pair_filter.h"

#include "host/physics/bullet/collision_owner.h"
#include "host/physics/physics.h"

namespace host::bullet {

bool OwnersMeet(const CollisionOwner& a, const CollisionOwner& b) {
  // Static objects have a null body, so the null check keeps two of them from counting as one
  // body.
  if (a.body && a.body == b.body) return false;
  if (a.trigger || b.trigger) {
    if (a.trigger && b.trigger) return false;
    const CollisionOwner& other = a.trigger ? b : a;
    // Any body will do here, even a kinematic one, because the dynamic flag is not consulted for
    // triggers.
    if (!other.body) return false;
  } else if (!a.dynamic && !b.dynamic) {
    return false;
  }
  return Physics::LayersCollide(a.layer, b.layer);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const CollisionOwner* ownerA = OwnerOf(static_cast<const btCollisionObject*>(a->m_clientObject));
  const CollisionOwner* ownerB = OwnerOf(static_cast<const btCollisionObject*>(b->m_clientObject));
  if (!ownerA || !ownerB) return true;  // not ours (never happens in the game's worlds)
  return OwnersMeet(*ownerA, *ownerB);
}

}  // namespace host::bullet

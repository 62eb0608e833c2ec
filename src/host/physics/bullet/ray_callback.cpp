/*
 * Filters a ray's candidates by owner before the shape test, then remembers which child was hit so
 * the hit can be turned back into a collider or body.
 */
#include "host/physics/bullet/ray_callback.h"

#include "host/physics/bullet/collision_owner.h"

namespace host::bullet {

bool FilteredRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
  const CollisionOwner* owner = OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!owner) return true;
  if (owner->trigger && !hitTriggers) return false;
  if (excludedBody && owner->body == excludedBody) return false;
  if ((layerMask & Physics::LayerBit(owner->layer)) == 0) return false;
  // A negative casting layer turns the layer matrix test off; the layer mask above applies either
  // way.
  if (castingLayer >= 0 && !Physics::LayersCollide(castingLayer, owner->layer)) return false;
  return true;
}

// hitPart is replaced together with the object the base class stores, because hitCollider() needs
// both from the same hit.
btScalar FilteredRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  // Compound shapes report the child index in the triangle slot.
  hitPart = currentPart >= 0 ? currentPart
                             : (result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1);
  return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

Collider* FilteredRayCallback::hitCollider() const {
  const CollisionOwner* owner = OwnerOf(m_collisionObject);
  return owner ? owner->ColliderAt(hitPart) : nullptr;
}

Rigidbody* FilteredRayCallback::hitBody() const {
  const CollisionOwner* owner = OwnerOf(m_collisionObject);
  // A trigger's owner may name the body it rides on, but hitting the volume is not hitting that
  // body, so the answer is null.
  return owner && !owner->trigger ? owner->body : nullptr;
}

}  // namespace host::bullet

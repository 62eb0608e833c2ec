#include "host/physics/bullet/ground_clearance.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "host/physics/bullet/grid_heightfield.h"

namespace host::bullet {
namespace {

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// True when `body` is clear of the tile `ground` (a translated, unturned tile).
bool ClearOfGround(const btCollisionObject& ground, const GridHeightfieldShape& shape, const btBroadphaseProxy& body) {
  const btTransform& pose = ground.getWorldTransform();
  if (!(pose.getBasis() == btMatrix3x3::getIdentity())) return false;
  const btVector3 lo = body.m_aabbMin - pose.getOrigin();
  const btVector3 hi = body.m_aabbMax - pose.getOrigin();
  // The samples first (a few loads); on a slope they stand above the ground under the box, and
  // then the surface itself is asked.
  return lo.y() > shape.HighestUnder(lo, hi) + kGroundClearance || lo.y() > shape.HighestOver(lo, hi) + kGroundClearance;
}

// Contacts found while the body was still down are dropped, as the next close look would.
void ForgetContacts(btBroadphasePair& pair) {
  if (!pair.m_algorithm) return;
  btManifoldArray manifolds;
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i) {
    if (manifolds[i]->getNumContacts() > 0) manifolds[i]->clearManifold();
  }
}

}  // namespace

void NearCallbackWithGroundClearance(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
  const btCollisionObject* a = ObjectOf(pair.m_pProxy0);
  const btCollisionObject* b = ObjectOf(pair.m_pProxy1);
  const GridHeightfieldShape* groundA = GridHeightfieldShape::From(a->getCollisionShape());
  const GridHeightfieldShape* groundB = GridHeightfieldShape::From(b->getCollisionShape());
  if (groundA != nullptr && groundB == nullptr && ClearOfGround(*a, *groundA, *pair.m_pProxy1)) {
    ForgetContacts(pair);
    return;
  }
  if (groundB != nullptr && groundA == nullptr && ClearOfGround(*b, *groundB, *pair.m_pProxy0)) {
    ForgetContacts(pair);
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace host::bullet

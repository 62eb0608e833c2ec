#include "host/physics/bullet/ground_clearance.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btAabbUtil2.h>

#include "host/physics/bullet/collision_owner.h"
#include "host/physics/bullet/grid_heightfield.h"

namespace host::bullet {
namespace {

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// True when the box `box`, placed at `pose` in the world, is clear of the tile's triangles.
bool BoxClearOfGround(const GridHeightfieldShape& shape, const btVector3& tileOrigin, const btTransform& pose,
                      const btBoxShape& box) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btMatrix3x3& basis = pose.getBasis();
  const btVector3 halfAxes[3] = {basis.getColumn(0) * half.x(), basis.getColumn(1) * half.y(),
                                 basis.getColumn(2) * half.z()};
  return shape.BoxClearAbove(pose.getOrigin() - tileOrigin, halfAxes, kGroundClearance);
}

// The manifolds of a pair's close look, gathered into a list kept for the next call.
const btManifoldArray& ManifoldsOf(btCollisionAlgorithm& algorithm) {
  thread_local btManifoldArray manifolds;
  manifolds.resize(0);
  algorithm.getAllContactManifolds(manifolds);
  return manifolds;
}

// True when each of the body's boxes (a box, or a compound of boxes such as a chassis with its
// rider) stands clear of the tile's triangles. A leaning chassis' box in the broadphase is the
// world box of its whole turned compound, which reaches far below the chassis' lowest corner.
//
// Only once the pair has had its close look, and only while that look would neither make nor
// drop a part of it: Bullet keeps one part (with its own manifold) for each of the compound's
// boxes whose world box meets the tile's, and the solver visits the manifolds in the order they
// were made. So every box must meet the tile's box and have its part already.
bool BoxesClearOfGround(const btBroadphasePair& pair, const btCollisionObject& ground, const GridHeightfieldShape& shape,
                        const btCollisionObject& body) {
  if (pair.m_algorithm == nullptr) return false;
  const btCollisionShape* own = body.getCollisionShape();
  const btTransform& pose = body.getWorldTransform();
  const btVector3& tileOrigin = ground.getWorldTransform().getOrigin();
  if (own->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return BoxClearOfGround(shape, tileOrigin, pose, *static_cast<const btBoxShape*>(own));
  }
  if (own->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
  const auto* compound = static_cast<const btCompoundShape*>(own);
  const int boxes = compound->getNumChildShapes();
  if (ManifoldsOf(*pair.m_algorithm).size() != boxes) return false;
  btVector3 tileLo, tileHi;
  shape.getAabb(ground.getWorldTransform(), tileLo, tileHi);
  for (int i = 0; i < boxes; ++i) {
    const btCollisionShape* child = compound->getChildShape(i);
    if (child->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const btTransform childPose = pose * compound->getChildTransform(i);
    btVector3 lo, hi;
    child->getAabb(childPose, lo, hi);
    if (!TestAabbAgainstAabb2(lo, hi, tileLo, tileHi)) return false;
    if (!BoxClearOfGround(shape, tileOrigin, childPose, *static_cast<const btBoxShape*>(child))) return false;
  }
  return true;
}

// True when `body` is clear of the tile `ground` (a translated, unturned tile).
bool ClearOfGround(const btBroadphasePair& pair, const btCollisionObject& ground, const GridHeightfieldShape& shape,
                   const btBroadphaseProxy& body) {
  const btTransform& pose = ground.getWorldTransform();
  if (!(pose.getBasis() == btMatrix3x3::getIdentity())) return false;
  const btVector3 lo = body.m_aabbMin - pose.getOrigin();
  const btVector3 hi = body.m_aabbMax - pose.getOrigin();
  // The samples first (a few loads). On a slope they stand above the ground under the box; then
  // the body's own turned boxes are held against the triangles' planes (cheaper than the highest
  // point of the surface, and they settle nearly every look of a pair that had its first), and
  // last the surface itself is asked, for a pair's first look and for bodies not made of boxes.
  return lo.y() > shape.HighestUnder(lo, hi) + kGroundClearance || BoxesClearOfGround(pair, ground, shape, *ObjectOf(&body)) ||
         lo.y() > shape.HighestOver(lo, hi) + kGroundClearance;
}

// Contacts found while the body was still down are dropped, as the next close look would.
void ForgetContacts(btBroadphasePair& pair) {
  if (!pair.m_algorithm) return;
  const btManifoldArray& manifolds = ManifoldsOf(*pair.m_algorithm);
  for (int i = 0; i < manifolds.size(); ++i) {
    if (manifolds[i]->getNumContacts() > 0) manifolds[i]->clearManifold();
  }
}

// The body's box seen from the compound's frame, as a box again (larger when the frame turns).
btDbvtVolume BoxInFrameOf(const btCollisionObject& set, const btBroadphaseProxy& body) {
  const btTransform toLocal = set.getWorldTransform().inverse();
  const btVector3 centre = toLocal * ((body.m_aabbMin + body.m_aabbMax) * btScalar(0.5));
  const btVector3 half = (body.m_aabbMax - body.m_aabbMin) * btScalar(0.5);
  const btMatrix3x3 turn = toLocal.getBasis().absolute();
  const btVector3 extent(turn[0].dot(half), turn[1].dot(half), turn[2].dot(half));
  return btDbvtVolume::FromMM(centre - extent, centre + extent);
}

// True when `volume` (in the compound's frame) meets none of the compound's boxes. Walks the
// compound's own tree, stopping at the first box the volume reaches. A child is tested before it
// is put on the list, so only branches the volume reaches are ever held.
bool MeetsNoPart(const btDbvt& tree, const btDbvtVolume& volume) {
  const btDbvtNode* root = tree.m_root;
  if (!Intersect(root->volume, volume)) return true;
  if (root->isleaf()) return false;
  constexpr int kDepth = 64;
  const btDbvtNode* pending[kDepth];
  int count = 0;
  pending[count++] = root;
  while (count > 0) {
    const btDbvtNode* node = pending[--count];  // a branch the volume reaches
    for (const btDbvtNode* child : node->childs) {
      if (!Intersect(child->volume, volume)) continue;
      if (child->isleaf()) return false;
      if (count == kDepth) return false;  // deeper than any fence's tree: take the close look
      pending[count++] = child;
    }
  }
  return true;
}

// True when `body`'s box meets none of the boxes of `set`, a static compound (a wall of many
// boxes along a fence): its box spans the whole fence, so it overlaps most bodies near the road
// all the time, while a body comes near one of its boxes only now and then. A body remembers a
// box around it that is clear of the set, so while it stays inside, no walk is needed.
bool ClearOfParts(const btCollisionObject& set, const btCompoundShape& shape, const btBroadphaseProxy& body) {
  const btDbvt* tree = shape.getDynamicAabbTree();
  if (tree == nullptr || tree->m_root == nullptr) return false;
  const btDbvtVolume volume = BoxInFrameOf(set, body);
  const CollisionOwner* owner = OwnerOf(ObjectOf(&body));
  if (owner == nullptr) return MeetsNoPart(*tree, volume);
  const StaticSetState state{set.getBroadphaseHandle()->getUid(), shape.getUpdateRevision()};
  if (owner->clearOfSets.Covers(state, volume.Mins(), volume.Maxs())) return true;
  // The roomy box first: away from the wall it settles both questions in one walk.
  btDbvtVolume roomy = volume;
  roomy.Expand(btVector3(kClearBoxMargin, kClearBoxMargin, kClearBoxMargin));
  if (MeetsNoPart(*tree, roomy)) {
    owner->clearOfSets.Remember(state, roomy.Mins(), roomy.Maxs());
    return true;
  }
  return MeetsNoPart(*tree, volume);
}

const btCompoundShape* StaticCompound(const btCollisionObject* object) {
  if (!object->isStaticObject() || !object->getCollisionShape()->isCompound()) return nullptr;
  return static_cast<const btCompoundShape*>(object->getCollisionShape());
}

}  // namespace

void NearCallbackWithGroundClearance(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
  const btCollisionObject* a = ObjectOf(pair.m_pProxy0);
  const btCollisionObject* b = ObjectOf(pair.m_pProxy1);
  const GridHeightfieldShape* groundA = GridHeightfieldShape::From(a->getCollisionShape());
  const GridHeightfieldShape* groundB = GridHeightfieldShape::From(b->getCollisionShape());
  if (groundA != nullptr && groundB == nullptr && ClearOfGround(pair, *a, *groundA, *pair.m_pProxy1)) {
    ForgetContacts(pair);
    return;
  }
  if (groundB != nullptr && groundA == nullptr && ClearOfGround(pair, *b, *groundB, *pair.m_pProxy0)) {
    ForgetContacts(pair);
    return;
  }
  const btCompoundShape* setA = StaticCompound(a);
  const btCompoundShape* setB = StaticCompound(b);
  if (setA != nullptr && setB == nullptr && ClearOfParts(*a, *setA, *pair.m_pProxy1)) {
    ForgetContacts(pair);
    return;
  }
  if (setB != nullptr && setA == nullptr && ClearOfParts(*b, *setB, *pair.m_pProxy0)) {
    ForgetContacts(pair);
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace host::bullet

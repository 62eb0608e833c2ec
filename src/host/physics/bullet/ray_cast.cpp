#include "host/physics/bullet/ray_cast.h"

#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "host/physics/bullet/grid_heightfield.h"
#include "host/physics/bullet/ray_callback.h"

namespace host::bullet {
namespace {

// Where a segment from -> to (fraction 0..1) enters an oriented box, and the face normal there.
// A segment that starts inside the box does not hit it.
bool EnterBox(const btTransform& box, const btVector3& half, const btVector3& from, const btVector3& to,
              btScalar& fraction, btVector3& normal) {
  // Slab test in the box's own frame: each axis gives the fractions at which the segment enters
  // and leaves that pair of faces, and the box is hit if the latest entry does not come after the
  // earliest exit. With a half size of 1 and a segment from x = -3 to x = 3, near is 2/6 and far
  // is 4/6, so the hit is at 1/3 with normal -x.
  const btTransform toLocal = box.inverse();
  const btVector3 a = toLocal(from);
  const btVector3 d = toLocal(to) - a;
  btScalar enter = 0;
  btScalar exit = 1;
  int face = -1;
  btScalar faceSign = 0;
  for (int axis = 0; axis < 3; ++axis) {
    // A segment parallel to these faces would divide by nearly zero; it either lies between them
    // for its whole length or misses the box.
    if (std::abs(d[axis]) < SIMD_EPSILON) {
      if (a[axis] < -half[axis] || a[axis] > half[axis]) return false;
      continue;
    }
    btScalar near = (-half[axis] - a[axis]) / d[axis];
    btScalar far = (half[axis] - a[axis]) / d[axis];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      face = axis;
      faceSign = d[axis] > 0 ? -1 : 1;
    }
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  // No entry beyond fraction 0 was found, so the segment starts inside the box or on its surface.
  if (face < 0) return false;
  btVector3 local(0, 0, 0);
  local[face] = faceSign;
  fraction = enter;
  normal = box.getBasis() * local;
  return true;
}

void CastBox(const btCollisionObject* object, const btBoxShape& shape, const btTransform& pose, const btVector3& from,
             const btVector3& to, FilteredRayCallback& callback) {
  btScalar fraction = 0;
  btVector3 normal;
  if (!EnterBox(pose, shape.getHalfExtentsWithMargin(), from, to, fraction, normal)) return;
  // Compared here because this path bypasses Bullet's own closest-hit test.
  if (fraction >= callback.m_closestHitFraction) return;
  btCollisionWorld::LocalRayResult result(object, nullptr, normal, fraction);
  callback.addSingleResult(result, true);
}

// A terrain tile answers from its samples; Bullet's test remains for rays too long for that.
// A tile stands unturned (only moved), so its own space is the world's less its origin: the same
// values the full inverse transform gives, without its products.
bool CastHeightfield(const btCollisionObject* object, const GridHeightfieldShape& shape, const btTransform& pose,
                     const btVector3& from, const btVector3& to, FilteredRayCallback& callback) {
  const bool unturned = pose.getBasis() == btMatrix3x3::getIdentity();
  btTransform toLocal;
  if (!unturned) toLocal = pose.inverse();
  const btVector3 localFrom = unturned ? from - pose.getOrigin() : toLocal * from;
  const btVector3 localTo = unturned ? to - pose.getOrigin() : toLocal * to;
  btScalar fraction = 0;
  btVector3 normal;
  int triangle = -1;
  bool handled = false;
  const bool hit = shape.CastLocal(localFrom, localTo, fraction, normal, triangle, handled);
  if (!handled) return false;
  if (!hit || fraction >= callback.m_closestHitFraction) return true;
  btCollisionWorld::LocalShapeInfo part;
  part.m_shapePart = 0;
  part.m_triangleIndex = triangle;
  btCollisionWorld::LocalRayResult result(object, &part, unturned ? normal : pose.getBasis() * normal, fraction);
  callback.addSingleResult(result, true);
  return true;
}

void CastShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
               const btVector3& from, const btVector3& to, FilteredRayCallback& callback) {
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    CastBox(object, *static_cast<const btBoxShape*>(shape), pose, from, to, callback);
    return;
  }
  if (const GridHeightfieldShape* grid = GridHeightfieldShape::From(shape)) {
    if (CastHeightfield(object, *grid, pose, from, to, callback)) return;
  }
  // Bullet takes the ray's ends as transforms; only their origins matter, so both get the identity
  // rotation.
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(object),
                                  shape, pose, callback);
}

void CastObject(const btCollisionObject* object, const btVector3& from, const btVector3& to,
                FilteredRayCallback& callback) {
  const btCollisionShape* shape = object->getCollisionShape();
  const btTransform& pose = object->getWorldTransform();
  if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
    CastShape(object, shape, pose, from, to, callback);
    return;
  }
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    // Children are cast one at a time as if each were the whole shape, so the index has to reach
    // the callback this way.
    callback.currentPart = i;
    CastShape(object, compound->getChildShape(i), pose * compound->getChildTransform(i), from, to, callback);
  }
  // Reset so that a hit on a later object is not credited to this compound's last child.
  callback.currentPart = -1;
}

// Walks the broadphase along the ray and casts against each candidate the filter lets through.
struct BroadphaseRay final : btBroadphaseRayCallback {
  // Fills the base class fields that the broadphase uses for its box tests. From the origin to (0,
  // -10, 0) the direction is (0, -1, 0), only m_signs[1] is set and m_lambda_max is 10. The two
  // ends must differ, since normalized() divides by the length.
  BroadphaseRay(const btVector3& from, const btVector3& to, FilteredRayCallback& callback)
      : from_(from), to_(to), callback_(callback) {
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0;
    }
    m_lambda_max = direction.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at the very start of the ray.
    if (callback_.m_closestHitFraction == btScalar(0)) return false;
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (callback_.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) CastObject(object, from_, to_, callback_);
    return true;
  }

  btVector3 from_;
  btVector3 to_;
  FilteredRayCallback& callback_;
};

}  // namespace

void RegionRays::Gather(btCollisionWorld& world, const btVector3& lo, const btVector3& hi) {
  struct Collect final : btBroadphaseAabbCallback {
    explicit Collect(btAlignedObjectArray<Candidate>& out) : out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
      // The box is copied along with the proxy, so that Cast compares against it as it was at
      // Gather, even if the broadphase updates its own meanwhile.
      out_.push_back({const_cast<btBroadphaseProxy*>(proxy), proxy->m_aabbMin, proxy->m_aabbMax});
      return true;
    }
    btAlignedObjectArray<Candidate>& out_;
  };
  candidates_.resize(0);
  Collect collect(candidates_);
  world.getBroadphase()->aabbTest(lo, hi, collect);
}

void RegionRays::Cast(const btVector3& from, const btVector3& to, FilteredRayCallback& callback) const {
  if ((to - from).length2() < SIMD_EPSILON * SIMD_EPSILON) return;
  btVector3 rayLo = from;
  btVector3 rayHi = from;
  rayLo.setMin(to);
  rayHi.setMax(to);
  // The candidates are in no order along the ray, so a hit does not end the loop unless it lies at
  // fraction 0.
  for (int i = 0; i < candidates_.size(); ++i) {
    const Candidate& c = candidates_[i];
    const auto* object = static_cast<const btCollisionObject*>(c.proxy->m_clientObject);
    // A moving body's box in the broadphase is from the last collision pass; only a static one's
    // is sure to be where the object is.
    if (object->isStaticObject() && !TestAabbAgainstAabb2(rayLo, rayHi, c.lo, c.hi)) continue;
    if (!callback.needsCollision(c.proxy)) continue;
    CastObject(object, from, to, callback);
    if (callback.m_closestHitFraction == btScalar(0)) return;
  }
}

void CastRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, FilteredRayCallback& callback) {
  // So short a segment has no usable direction for BroadphaseRay to normalize; it counts as a
  // miss.
  if ((to - from).length2() < SIMD_EPSILON * SIMD_EPSILON) return;
  BroadphaseRay walker(from, to, callback);
  world.getBroadphase()->rayTest(from, to, walker, btVector3(0, 0, 0), btVector3(0, 0, 0));
}

}  // namespace host::bullet

#include "host/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "host/physics/bullet/bullet_convert.h"
#include "host/physics/bullet/ray_callback.h"
#include "host/physics/bullet/ray_cast.h"
#include "host/physics/bullet/world_impl.h"
#include "host/physics/collider.h"
#include "host/physics/raycast_hit.h"

namespace host {
namespace {

// Distance along a ray (unit direction) at which it leaves a box, or false when it misses it.
bool ExitDistance(const Vec3& origin, const Vec3& direction, const Vec3& lo, const Vec3& hi, float& exit) {
  // Starting at 0 rather than minus infinity makes a box wholly behind the origin a miss, because
  // its exit is then negative.
  float enter = 0.0f;
  exit = Physics::kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces can't cross them, so it misses unless the origin
    // already lies between them; this also avoids dividing by almost zero.
    if (std::abs(direction[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - origin[axis]) / direction[axis];
    float t1 = (hi[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    // The ray is inside the box only while it is inside all three slabs: from x = -5 along +x, a
    // box spanning 0 to 10 gives enter 5 and exit 15.
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  return exit >= enter;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& /*scene*/) : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float seconds) {
  // Sync has to come before the step so Bullet sees current settings and poses, and WriteBack
  // before the events so handlers read the new transforms.
  impl_->Sync();
  impl_->world.StepExactly(seconds);
  ++impl_->steps;
  impl_->WriteBack();
  impl_->DispatchEvents();
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
                           RaycastHit& hit, bool hitTriggers) {
  hit = {};
  const Vec3 dir = math::Normalized(direction);
  if (dir == math::kZero || !(maxDistance > 0.0f)) return false;
  impl_->SyncForQuery(layerMask);
  // Unlimited rays end where the world's contents end, so the hit keeps its precision.
  btVector3 lo, hi;
  impl_->broadphase.getBroadphaseAabb(lo, hi);
  float exit = 0.0f;
  const Vec3 margin(1.0f);
  if (!ExitDistance(origin, dir, bullet::ToVec3(lo) - margin, bullet::ToVec3(hi) + margin, exit)) return false;
  const float length = std::min(maxDistance, exit);
  if (!(length > 0.0f)) return false;

  const btVector3 from = bullet::ToBt(origin);
  const btVector3 to = bullet::ToBt(origin + dir * length);
  bullet::FilteredRayCallback callback(from, to);
  callback.layerMask = layerMask;
  callback.hitTriggers = hitTriggers;
  bullet::CastRay(impl_->world, from, to, callback);
  if (!callback.hasHit()) return false;
  hit.collider = callback.hitCollider();
  hit.point = bullet::ToVec3(callback.m_hitPointWorld);
  hit.normal = math::Normalized(bullet::ToVec3(callback.m_hitNormalWorld));
  hit.distance = callback.m_closestHitFraction * length;
  return true;
}

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  impl_->gravity = gravity;
  impl_->world.setGravity(bullet::ToBt(gravity));
}

uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }

void PhysicsWorld::Register(Rigidbody& body) { impl_->Add(body); }
void PhysicsWorld::Unregister(Rigidbody& body) { impl_->Remove(body); }
void PhysicsWorld::Register(Collider& collider) { impl_->Add(collider); }
void PhysicsWorld::Unregister(Collider& collider) { impl_->Remove(collider); }
void PhysicsWorld::Register(WheelCollider& wheel) { impl_->Add(wheel); }
void PhysicsWorld::Unregister(WheelCollider& wheel) { impl_->Remove(wheel); }

}  // namespace host

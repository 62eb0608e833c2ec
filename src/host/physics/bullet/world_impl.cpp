#include "host/physics/bullet/world_impl.h"

#include <algorithm>

#include "host/core/scene_object.h"
#include "host/physics/bullet/body_native.h"
#include "host/physics/bullet/bullet_convert.h"
#include "host/physics/bullet/collider_native.h"
#include "host/physics/bullet/ground_clearance.h"
#include "host/physics/bullet/wheel_action.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"

namespace host {

btDefaultCollisionConstructionInfo PhysicsWorld::Impl::PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

PhysicsWorld::Impl::Impl() : gravity(Physics::kDefaultGravity) {
  world.setGravity(bullet::ToBt(gravity));
  world.getPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.setNearCallback(bullet::NearCallbackWithGroundClearance);
  // Static geometry only moves when code moves it, and then we update its box ourselves.
  world.setForceUpdateAllAabbs(false);
  layerRevision = Physics::layerMatrixRevision();
}

PhysicsWorld::Impl::~Impl() {
  // Components unregister before the scene drops its systems; anything left is only unlinked.
  for (Rigidbody* body : std::vector<Rigidbody*>(bodies)) Remove(*body);
  for (Collider* collider : std::vector<Collider*>(colliders)) Remove(*collider);
  for (WheelCollider* wheel : std::vector<WheelCollider*>(wheels)) Remove(*wheel);
}

Rigidbody* PhysicsWorld::Impl::BodyFor(const SceneObject& object) const {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
    // A body that is not registered is passed over and the climb goes on, so a collider can end up
    // with a body further up.
    if (body && body->native().registered) return body;
  }
  return nullptr;
}

Rigidbody* PhysicsWorld::Impl::CachedBodyFor(const SceneObject& object, Rigidbody*& body, uint64_t& epoch) const {
  // A null answer is cached as well, so static geometry does not climb its hierarchy at each sync.
  if (epoch != lookupEpoch) {
    body = BodyFor(object);
    epoch = lookupEpoch;
  }
  return body;
}

void PhysicsWorld::Impl::AddToWorld(Rigidbody& body) {
  bullet::BodyNative& n = body.native();
  if (n.inWorld) return;
  n.body.setUserPointer(&n.owner);
  world.addRigidBody(&n.body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Bodies that ignore gravity keep it off whatever the world's gravity is.
  if (!body.useGravity) n.body.setGravity(btVector3(0, 0, 0));
  if (n.wheels) world.AddStartOfStepAction(n.wheels.get());
  n.inWorld = true;
}

void PhysicsWorld::Impl::RemoveFromWorld(Rigidbody& body) {
  bullet::BodyNative& n = body.native();
  if (!n.inWorld) return;
  if (n.wheels) world.RemoveStartOfStepAction(n.wheels.get());
  world.removeRigidBody(&n.body);
  n.inWorld = false;
}

void PhysicsWorld::Impl::Add(Rigidbody& body) {
  bullet::BodyNative& n = body.native();
  if (n.registered) return;
  n.registered = true;
  ++lookupEpoch;
  // A dirty shape and cleared settings make the first SyncBody build the compound and apply every
  // setting.
  n.shapeDirty = true;
  n.poseWritten = false;
  n.applied = {};
  bodies.push_back(&body);
}

void PhysicsWorld::Impl::Remove(Rigidbody& body) {
  bullet::BodyNative& n = body.native();
  if (!n.registered) return;
  RemoveFromWorld(body);
  // Its colliders become static (or join a body further up) at the next sync.
  for (Collider* part : std::vector<Collider*>(n.parts)) Detach(*part);
  // Triggers that ride on the body are not in its parts, so they are found by their followedBody
  // pointer. Detach leaves the colliders list itself alone, so no copy is needed here.
  for (Collider* c : colliders) {
    if (c->native().built && c->native().build.followedBody == &body) Detach(*c);
  }
  for (WheelCollider* w : wheels) {
    if (w->state().body == &body) Detach(*w);
  }
  n.registered = false;
  ++lookupEpoch;
  n.poseWritten = false;
  std::erase(bodies, &body);
}

void PhysicsWorld::Impl::Add(Collider& collider) {
  bullet::ColliderNative& n = collider.native();
  if (n.registered) return;
  n.registered = true;
  n.built = false;
  colliders.push_back(&collider);
}

void PhysicsWorld::Impl::Remove(Collider& collider) {
  bullet::ColliderNative& n = collider.native();
  if (!n.registered) return;
  Detach(collider);
  n.registered = false;
  std::erase(colliders, &collider);
}

// Undoes Build for both kinds of collider: one with its own collision object, and one that is a
// child of a body's compound. Calling it on a collider that was never built changes nothing that
// matters.
void PhysicsWorld::Impl::Detach(Collider& collider) {
  bullet::ColliderNative& n = collider.native();
  if (n.object) {
    world.removeCollisionObject(n.object.get());
    n.object.reset();
  }
  if (Rigidbody* body = n.build.compoundBody) {
    bullet::BodyNative& b = body->native();
    // Out of the world first, so no cached pair still refers to the child being removed.
    RemoveFromWorld(*body);
    if (n.shape) b.compound.removeChildShape(n.shape.get());
    std::erase(b.parts, &collider);
    b.shapeDirty = true;
  }
  // The shape goes last, since the collision object and the compound only point at it.
  n.shape.reset();
  n.build = {};
  n.built = false;
}

void PhysicsWorld::Impl::Add(WheelCollider& wheel) {
  WheelState& s = wheel.state();
  if (s.registered) return;
  s.registered = true;
  s.body = nullptr;
  wheels.push_back(&wheel);
}

void PhysicsWorld::Impl::Remove(WheelCollider& wheel) {
  WheelState& s = wheel.state();
  if (!s.registered) return;
  Detach(wheel);
  s.registered = false;
  std::erase(wheels, &wheel);
}

void PhysicsWorld::Impl::Detach(WheelCollider& wheel) {
  WheelState& s = wheel.state();
  // The pointer is kept before the state is cleared, because the body's wheel action still has to
  // drop this wheel.
  Rigidbody* body = s.body;
  s.body = nullptr;
  s.grounded = false;
  s.hit = {};
  if (!body) return;
  bullet::BodyNative& b = body->native();
  if (!b.wheels) return;
  b.wheels->Remove(wheel);
  if (b.wheels->empty()) {
    // The world must let go of the action before the body frees it.
    if (b.inWorld) world.RemoveStartOfStepAction(b.wheels.get());
    b.wheels.reset();
  }
}

}  // namespace host

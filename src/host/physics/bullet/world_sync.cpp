#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "host/core/scene_object.h"
#include "host/physics/bullet/body_native.h"
#include "host/physics/bullet/bullet_convert.h"
#include "host/physics/bullet/collider_native.h"
#include "host/physics/bullet/wheel_action.h"
#include "host/physics/bullet/world_impl.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/physics/terrain_data.h"
#include "host/physics/wheel_collider.h"

namespace host {
namespace {

struct Pose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

// The pose of a point and frame of `object` in the frame of `ancestor`, from the local values
// alone, so an unchanged hierarchy gives bit-identical results every step.
Pose PoseInAncestor(const Transform& object, const SceneObject& ancestor, Pose pose) {
  // The walk stops before the ancestor, so the ancestor's own transform is left out, and an object
  // that is its own ancestor gets the pose back unchanged. Example: a child at x = 1 with scale 2
  // and no rotation takes the point x = 0.5 to 1 + 2 * 0.5 = 2.
  for (const Transform* t = &object; t && &t->gameObject() != &ancestor; t = t->parent()) {
    pose.position = t->localPosition() + t->localRotation() * (t->localScale() * pose.position);
    pose.rotation = t->localRotation() * pose.rotation;
  }
  return pose;
}

// CreateShape expects a positive scale, so a mirrored axis of -2 counts as 2.
Vec3 AbsScale(const Vec3& s) { return {std::abs(s.x), std::abs(s.y), std::abs(s.z)}; }

// Volume-weighted centre of the parts' bounding boxes, in the body object's frame.
Vec3 AutomaticCenterOfMass(const std::vector<Collider*>& parts) {
  // Example: boxes of volume 1 at x = 0 and volume 3 at x = 4 give (0 + 12) / 4 = 3. The floor of
  // 1e-9 lets a flat part still count, and a body without parts gets its own origin.
  double volume = 0.0;
  Vec3 sum{0, 0, 0};
  for (const Collider* part : parts) {
    const bullet::ColliderBuild& b = part->native().build;
    btVector3 lo, hi;
    part->native().shape->getAabb(bullet::ToBt(b.localPosition, b.localRotation), lo, hi);
    const btVector3 extent = hi - lo;
    const double v = std::max(1e-9, static_cast<double>(extent.x()) * extent.y() * extent.z());
    sum += bullet::ToVec3((lo + hi) * 0.5f) * static_cast<float>(v);
    volume += v;
  }
  return volume > 0.0 ? sum / static_cast<float>(volume) : math::kZero;
}

}  // namespace

void PhysicsWorld::Impl::Sync() { SyncColliders(true, Physics::kAllLayers, true); }

void PhysicsWorld::Impl::SyncForQuery(LayerMask seen) {
  // Terrain edits (stitching, a changed height) reach queries at once.
  const bool terrainEdited = terrainEdits != TerrainData::editsEverywhere();
  // Wheels only cast during a step, so their mounts wait for the step's own sync.
  SyncColliders(terrainEdited, seen, false);
}

bool PhysicsWorld::Impl::BodySeen(const Rigidbody& body, LayerMask seen) const {
  // A ray filters a body by the layer it carries in the world; a sync would give it its object's.
  return (seen & Physics::LayerBit(body.native().owner.layer)) != 0 ||
         (seen & Physics::LayerBit(body.gameObject().layer())) != 0;
}

bool PhysicsWorld::Impl::UnseenPart(const Collider& collider, LayerMask seen) const {
  const bullet::ColliderNative& n = collider.native();
  const Rigidbody* body = n.build.compoundBody;
  // Still a part of the same body as of the current lookups (canMoveWithBody is fixed per kind),
  // so a sync could change only the body's shape, and rays that cannot see the body miss it anyway.
  return n.built && body && n.body == body && n.bodyEpoch == lookupEpoch && collider.isTrigger == n.build.trigger &&
         !BodySeen(*body, seen);
}

void PhysicsWorld::Impl::SyncColliders(bool staticGeometryToo, LayerMask seen, bool wheelsToo) {
  if (staticGeometryToo) terrainEdits = TerrainData::editsEverywhere();
  if (layerRevision != Physics::layerMatrixRevision()) Refilter();
  if (lookupHierarchy != Transform::hierarchyRevision()) {
    lookupHierarchy = Transform::hierarchyRevision();
    ++lookupEpoch;
  }
  const bool everyLayer = seen == Physics::kAllLayers;
  for (Collider* c : colliders) {
    const bullet::ColliderNative& n = c->native();
    const bool placedStatic = n.built && n.object && !n.body && n.bodyEpoch == lookupEpoch;
    if (placedStatic ? !staticGeometryToo : (!everyLayer && UnseenPart(*c, seen))) continue;
    SyncCollider(*c);
  }
  if (wheelsToo) {
    for (WheelCollider* w : wheels) SyncWheel(*w);
  }
  for (Rigidbody* b : bodies) {
    if (everyLayer || BodySeen(*b, seen)) SyncBody(*b);
  }
}

// The layer matrix changed: every object goes out and back in, so Bullet asks the filter anew.
void PhysicsWorld::Impl::Refilter() {
  layerRevision = Physics::layerMatrixRevision();
  for (Rigidbody* b : bodies) RemoveFromWorld(*b);
  // Detaching clears the built flag, so the collider loop that follows rebuilds these even in a
  // query sync that skips placed static geometry.
  for (Collider* c : colliders) {
    if (c->native().built) Detach(*c);
  }
}

// Lets SyncCollider return before it puts together a build. It must look at everything that could
// change the result: a new input to the build or the pose needs a comparison here too, or static
// geometry will ignore it.
bool PhysicsWorld::Impl::StaticColliderUnchanged(const Collider& collider) const {
  const bullet::ColliderNative& n = collider.native();
  // Belongs to no body (as of the current lookups) and was placed as static geometry.
  if (!n.built || !n.object || n.body || n.bodyEpoch != lookupEpoch || n.poseInputs.chainRevision == 0) return false;
  if (collider.isTrigger != n.build.trigger || collider.gameObject().layer() != n.build.layer) return false;
  if (collider.transform().chainRevision() != n.poseInputs.chainRevision) return false;
  return collider.shapeKey() == n.build.key && collider.shapeCenter() == n.poseInputs.center &&
         collider.shapeRotation() == n.poseInputs.rotation && collider.usesObjectScale() == n.poseInputs.usesObjectScale;
}

bool PhysicsWorld::Impl::PartUnchanged(const Collider& collider) const {
  const bullet::ColliderNative& n = collider.native();
  const Rigidbody* body = n.build.compoundBody;
  if (!n.built || !body || n.body != body || n.bodyEpoch != lookupEpoch || n.poseInputs.chainRevision == 0) return false;
  if (collider.isTrigger != n.build.trigger || collider.gameObject().layer() != n.build.layer) return false;
  if (n.poseInputs.bodyFrame != &body->transform()) return false;
  // As SyncCollider measures a part's chain: below the body, and never 0.
  const unsigned long long below = std::max<unsigned long long>(1, collider.transform().RevisionBelow(body->transform()));
  if (below != n.poseInputs.chainRevision) return false;
  return collider.shapeKey() == n.build.key && collider.shapeCenter() == n.poseInputs.center &&
         collider.shapeRotation() == n.poseInputs.rotation && collider.usesObjectScale() == n.poseInputs.usesObjectScale;
}

void PhysicsWorld::Impl::SyncCollider(Collider& collider) {
  if (StaticColliderUnchanged(collider) || PartUnchanged(collider)) return;
  bullet::ColliderNative& n = collider.native();
  const SceneObject& object = collider.gameObject();
  Rigidbody* body = CachedBodyFor(object, n.body, n.bodyEpoch);

  bullet::ColliderBuild build;
  build.trigger = collider.isTrigger;
  build.layer = object.layer();
  build.key = collider.shapeKey();
  const bool part = body && !collider.isTrigger && collider.canMoveWithBody();
  if (part) {
    build.compoundBody = body;
  } else if (body && collider.isTrigger) {
    build.followedBody = body;
  }

  bullet::ColliderNative::PoseInputs inputs;
  // A part moves with its body, so only the transforms between it and the body matter.
  inputs.chainRevision = part ? std::max<unsigned long long>(1, collider.transform().RevisionBelow(body->transform()))
                              : collider.transform().chainRevision();
  inputs.bodyFrame = part ? &body->transform() : nullptr;
  inputs.usesObjectScale = collider.usesObjectScale();
  inputs.center = collider.shapeCenter();
  inputs.rotation = collider.shapeRotation();
  const bool poseUnchanged = n.poseInputs.chainRevision != 0 && inputs == n.poseInputs;
  if (!poseUnchanged) {
    n.poseScale = inputs.usesObjectScale ? AbsScale(collider.transform().lossyScale()) : math::kOne;
    n.poseLocalPosition = math::kZero;
    n.poseLocalRotation = math::kIdentity;
    if (part) {
      // The shape's centre carried up the hierarchy into the body object's (unscaled) frame.
      const Pose inBody = PoseInAncestor(collider.transform(), body->gameObject(), {inputs.center, math::kIdentity});
      n.poseLocalPosition = body->transform().lossyScale() * inBody.position;
      n.poseLocalRotation = inBody.rotation * inputs.rotation;
    }
    n.poseInputs = inputs;
  }
  build.scale = n.poseScale;
  build.localPosition = n.poseLocalPosition;
  build.localRotation = n.poseLocalRotation;

  const bool rebuild = !n.built || !(build == n.build);
  if (rebuild) {
    Detach(collider);
    Build(collider, build);  // places the new object
  }
  // An object that was neither rebuilt nor moved already sits where Place would put it.
  if (n.object && !rebuild && !poseUnchanged) Place(collider);
}

// Expects a detached collider. The collider owns the shape in either case; a part stops after
// joining its body's list, and RebuildCompound later adds the shape to the compound.
void PhysicsWorld::Impl::Build(Collider& collider, const bullet::ColliderBuild& build) {
  bullet::ColliderNative& n = collider.native();
  n.shape = collider.CreateShape(build.scale);
  n.build = build;
  n.built = true;
  if (Rigidbody* body = build.compoundBody) {
    bullet::BodyNative& b = body->native();
    b.parts.push_back(&collider);
    b.shapeDirty = true;
    return;
  }
  n.owner = {};
  n.owner.body = build.followedBody;
  n.owner.collider = &collider;
  n.owner.layer = build.layer;
  n.owner.trigger = build.trigger;
  if (build.trigger) {
    n.object = std::make_unique<btGhostObject>();
    n.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    n.object = std::make_unique<btCollisionObject>();
    n.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  }
  n.object->setCollisionShape(n.shape.get());
  n.object->setFriction(collider.friction);
  n.object->setUserPointer(&n.owner);
  // Static geometry sleeps: Bullet then leaves its bounding box alone and Place updates it when
  // the object moves. A trigger riding on a body stays awake, or it could not find a sleeping
  // body it moves onto.
  n.object->forceActivationState(build.followedBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // NaN compares unequal to everything, itself included, so Place cannot take its early exit for
  // the new object.
  n.placedPosition = Vec3(NAN);
  // The pose must be set before the object is added, because Bullet computes the first bounding
  // box from it on entry.
  Place(collider);
  world.addCollisionObject(n.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// Static geometry and triggers follow their transforms.
void PhysicsWorld::Impl::Place(Collider& collider) {
  bullet::ColliderNative& n = collider.native();
  const Transform& t = collider.transform();
  const Quat rotation = t.rotation();
  const Vec3 position = t.position() + rotation * (n.build.scale * collider.shapeCenter());
  const Quat shapeRotation = rotation * collider.shapeRotation();
  // An exact comparison is enough, as it only saves work when nothing at all has moved.
  if (position == n.placedPosition && shapeRotation == n.placedRotation) return;
  n.placedPosition = position;
  n.placedRotation = shapeRotation;
  n.object->setWorldTransform(bullet::ToBt(position, shapeRotation));
  // There is no broadphase handle until the object has been added. After that the box must be
  // updated here, since the world does not refresh the boxes of sleeping objects.
  if (n.object->getBroadphaseHandle()) world.updateSingleAabb(n.object.get());
}

void PhysicsWorld::Impl::SyncWheel(WheelCollider& wheel) {
  WheelState& s = wheel.state();
  Rigidbody* body = CachedBodyFor(wheel.gameObject(), s.lookedUpBody, s.lookupEpoch);
  // This also covers a wheel that has lost its body: it is detached and the method ends below.
  if (body != s.body) {
    Detach(wheel);
    if (body) {
      bullet::BodyNative& b = body->native();
      if (!b.wheels) {
        b.wheels = std::make_unique<bullet::WheelAction>(*body);
        // A body already in the world needs its new action hooked up now; for any other body
        // AddToWorld does it.
        if (b.inWorld) world.AddStartOfStepAction(b.wheels.get());
      }
      b.wheels->Add(wheel);
      s.body = body;
    }
  }
  if (!body) return;
  const unsigned long long mountRevision = wheel.transform().RevisionBelow(body->transform());
  // The mount pose depends only on the transforms below the body, the body itself and the wheel's
  // centre, so driving around does not recompute it.
  if (s.mountRevision == mountRevision && s.mountBody == body && s.mountCenter == wheel.center) return;
  s.mountRevision = mountRevision;
  s.mountBody = body;
  s.mountCenter = wheel.center;
  const Pose mount = PoseInAncestor(wheel.transform(), body->gameObject(), {wheel.center, math::kIdentity});
  s.mountPosition = mount.position;
  s.mountRotation = mount.rotation;
}

// The order matters. RebuildCompound invalidates the applied mass so that ApplySettings works out
// the inertia again, and both may take the body out of the world, which AddToWorld makes good at
// the end.
void PhysicsWorld::Impl::SyncBody(Rigidbody& body) {
  bullet::BodyNative& n = body.native();
  if (n.shapeDirty) RebuildCompound(body);
  ApplySettings(body);
  PushPose(body);
  AddToWorld(body);
}

void PhysicsWorld::Impl::RebuildCompound(Rigidbody& body) {
  bullet::BodyNative& n = body.native();
  // Cached pairs may still refer to the old child shapes, so the body leaves the world before they
  // are replaced.
  RemoveFromWorld(body);
  while (n.compound.getNumChildShapes() > 0) n.compound.removeChildShapeByIndex(n.compound.getNumChildShapes() - 1);
  if (!n.centerOfMassSet) n.centerOfMass = AutomaticCenterOfMass(n.parts);
  // Bullet turns a body about its origin, so the children are shifted to put the centre of mass
  // there. A part at x = 3 with the centre at x = 2 becomes a child at x = 1.
  for (Collider* part : n.parts) {
    const bullet::ColliderBuild& b = part->native().build;
    n.compound.addChildShape(bullet::ToBt(b.localPosition - n.centerOfMass, b.localRotation), part->native().shape.get());
  }
  n.compound.recalculateLocalAabb();
  n.body.setCollisionShape(n.parts.empty() ? static_cast<btCollisionShape*>(&n.empty) : &n.compound);
  n.owner.body = &body;
  n.owner.parts = &n.parts;
  n.applied.mass = -1.0f;  // inertia follows the new shape
  // A new centre of mass moves Bullet's origin relative to the object, so the pose has to be
  // worked out again.
  PlaceFromTransform(body);
  n.shapeDirty = false;
}

void PhysicsWorld::Impl::ApplySettings(Rigidbody& body) {
  bullet::BodyNative& n = body.native();
  bullet::BodyNative::Applied wanted;
  // Bullet treats a mass of 0 as immovable, so a dynamic body keeps at least a tiny one.
  wanted.mass = std::max(body.mass, 1e-4f);
  // Clamping at 0 keeps the damping computed below between 0 and 1: a drag of 0 gives 0, and a
  // drag of 1 gives 1 - 1/e, about 0.63.
  wanted.drag = std::max(body.drag, 0.0f);
  wanted.angularDrag = std::max(body.angularDrag, 0.0f);
  wanted.useGravity = body.useGravity;
  wanted.kinematic = body.isKinematic;
  wanted.freezeRotation = body.freezeRotation;
  wanted.hasWheels = n.wheels && !n.wheels->empty();
  wanted.layer = body.gameObject().layer();
  // Leaving early also lets resting bodies sleep, since the code below wakes the body.
  if (wanted == n.applied) return;

  // Kind and layer decide which pairs exist: take the body out while they change.
  if (wanted.kinematic != n.applied.kinematic || wanted.layer != n.applied.layer) RemoveFromWorld(body);
  btRigidBody& rb = n.body;
  btVector3 inertia(0, 0, 0);
  if (!wanted.kinematic) {
    if (n.parts.empty()) {
      // Without parts there is no shape to take inertia from, and Bullet reads zero inertia as
      // unable to turn. A mass of 10 gives 1 on each axis.
      inertia = btVector3(1, 1, 1) * (0.1f * wanted.mass);
    } else {
      n.compound.calculateLocalInertia(wanted.mass, inertia);
    }
  }
  rb.setMassProps(wanted.kinematic ? 0.0f : wanted.mass, inertia);
  // Setting a mass of 0 makes Bullet flag the body as static, so that flag is cleared before the
  // kinematic one is set.
  int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (wanted.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb.setCollisionFlags(flags);
  rb.updateInertiaTensor();
  // Drag is a decay rate per second; Bullet wants the share lost per second.
  rb.setDamping(1.0f - std::exp(-wanted.drag), 1.0f - std::exp(-wanted.angularDrag));
  // The flag stops Bullet from handing the world's gravity to the body when it is added or when
  // the world's gravity changes.
  rb.setFlags(wanted.useGravity ? (rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (rb.getFlags() | BT_DISABLE_WORLD_GRAVITY));
  rb.setGravity(wanted.useGravity && !wanted.kinematic ? bullet::ToBt(gravity) : btVector3(0, 0, 0));
  rb.setAngularFactor(wanted.freezeRotation ? 0.0f : 1.0f);
  if (wanted.freezeRotation) rb.setAngularVelocity(btVector3(0, 0, 0));
  // Vehicles never sleep: a parked car must still notice the throttle.
  if (wanted.kinematic || wanted.hasWheels) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else if (rb.getActivationState() == DISABLE_DEACTIVATION) {
    // The state has to be forced, because Bullet's ordinary setter does not leave
    // DISABLE_DEACTIVATION.
    rb.forceActivationState(ACTIVE_TAG);
  }
  rb.activate(true);
  n.owner.layer = wanted.layer;
  n.owner.dynamic = !wanted.kinematic;
  n.applied = wanted;
}

// Teleports the body to its transform. Bullet's origin is the centre of mass: an unrotated object
// at y = 2 with its centre 0.5 higher is placed at y = 2.5, and WriteBack subtracts the same
// offset.
void PhysicsWorld::Impl::PlaceFromTransform(Rigidbody& body) {
  bullet::BodyNative& n = body.native();
  const Transform& t = body.transform();
  const Quat rotation = t.rotation();
  const btTransform pose = bullet::ToBt(t.position() + rotation * n.centerOfMass, rotation);
  n.body.setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between these two poses, so setting
  // both keeps a teleport from looking like fast motion.
  n.body.setInterpolationWorldTransform(pose);
  n.writtenPosition = t.localPosition();
  n.writtenRotation = t.localRotation();
  n.poseWritten = true;
  n.body.activate(true);
  if (n.inWorld) world.updateSingleAabb(&n.body);
}

// Kinematic bodies follow their transforms every step (Bullet derives their velocity from the
// move); other bodies only when code has moved the transform since physics last wrote it.
void PhysicsWorld::Impl::PushPose(Rigidbody& body) {
  bullet::BodyNative& n = body.native();
  const Transform& t = body.transform();
  const bool moved = !n.poseWritten || t.localPosition() != n.writtenPosition || t.localRotation() != n.writtenRotation;
  if (!moved) return;
  if (body.isKinematic) {
    const Quat rotation = t.rotation();
    // The interpolation pose is left alone on purpose here: its distance from the new pose is what
    // gives the body its velocity in the step.
    n.body.setWorldTransform(bullet::ToBt(t.position() + rotation * n.centerOfMass, rotation));
    n.writtenPosition = t.localPosition();
    n.writtenRotation = t.localRotation();
    n.poseWritten = true;
    return;
  }
  PlaceFromTransform(body);
}

void PhysicsWorld::Impl::WriteBack() {
  for (Rigidbody* body : bodies) {
    bullet::BodyNative& n = body->native();
    // Sleeping bodies have not moved, and kinematic ones take their pose from the transform, so
    // neither is written.
    if (!n.inWorld || body->isKinematic || !n.body.isActive()) continue;
    const btTransform& pose = n.body.getWorldTransform();
    const Quat rotation = bullet::ToQuat(pose.getRotation());
    Transform& t = body->transform();
    t.SetPositionAndRotation(bullet::ToVec3(pose.getOrigin()) - rotation * n.centerOfMass, rotation);
    // Read back from the transform rather than computed, so that rounding in the conversion to
    // local values does not look like a move to PushPose.
    n.writtenPosition = t.localPosition();
    n.writtenRotation = t.localRotation();
    n.poseWritten = true;
  }
}

}  // namespace host

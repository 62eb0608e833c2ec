#pragma once
// The Bullet side of a Rigidbody: the body, its compound shape and the bookkeeping the world uses
// to keep it in line with the scene.

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "host/math/math.h"
#include "host/physics/bullet/collision_owner.h"

namespace host::bullet {

class WheelAction;

struct BodyNative {
  BodyNative();
  ~BodyNative();

  btCompoundShape compound{false};
  btEmptyShape empty;  // stands in while the body has no colliders
  btRigidBody body;
  CollisionOwner owner;
  std::vector<Collider*> parts;          // compound children in child order
  std::unique_ptr<WheelAction> wheels;   // steps the wheels of this body; null without wheels

  bool registered = false;
  bool inWorld = false;
  bool shapeDirty = true;
  bool centerOfMassSet = false;
  Vec3 centerOfMass{0, 0, 0};            // object's local frame

  // The last pose the world wrote into the transform (local values), to tell code moves apart.
  bool poseWritten = false;
  Vec3 writtenPosition{0, 0, 0};
  Quat writtenRotation{1, 0, 0, 0};

  // Settings last handed to Bullet.
  struct Applied {
    float mass = -1.0f;
    float drag = -1.0f;
    float angularDrag = -1.0f;
    bool useGravity = true;
    bool kinematic = false;
    bool freezeRotation = false;
    bool hasWheels = false;
    int layer = -1;
    bool operator==(const Applied&) const = default;
  } applied;
};

}  // namespace host::bullet

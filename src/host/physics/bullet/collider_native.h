#pragma once
// The Bullet side of a Collider: its shape and, for static geometry and triggers, the collision
// object that holds it. A collider that belongs to a body has no object of its own; its shape is a
// child of the body's compound.

#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "host/math/math.h"
#include "host/physics/bullet/collision_owner.h"
#include "host/physics/collider.h"

namespace host::bullet {

// Everything a built shape depends on; a change means a rebuild.
struct ColliderBuild {
  Rigidbody* compoundBody = nullptr;  // body whose compound holds the shape
  Rigidbody* followedBody = nullptr;  // body a trigger moves with
  bool trigger = false;
  int layer = 0;
  Collider::ShapeKey key;
  Vec3 scale{1, 1, 1};
  Vec3 localPosition{0, 0, 0};        // shape pose in the body object's frame (compound children)
  Quat localRotation{1, 0, 0, 0};
  bool operator==(const ColliderBuild&) const = default;
};

struct ColliderNative {
  ColliderNative();
  ~ColliderNative();

  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // static geometry or trigger volume
  CollisionOwner owner;
  ColliderBuild build;
  bool built = false;
  bool registered = false;
  // Last world pose given to `object`.
  Vec3 placedPosition{0, 0, 0};
  Quat placedRotation{1, 0, 0, 0};

  // What the pose half of the last sync was computed from and what it gave. While every input
  // is the same the results are too, and the object already sits where they put it.
  struct PoseInputs {
    unsigned long long chainRevision = 0;  // 0: nothing computed yet; below the body for a part
    const Transform* bodyFrame = nullptr;  // compound body's transform, null when not a part
    bool usesObjectScale = false;
    Vec3 center{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    bool operator==(const PoseInputs&) const = default;
  };
  PoseInputs poseInputs;
  Rigidbody* body = nullptr;  // the body it belongs to, as of lookup epoch `bodyEpoch`
  uint64_t bodyEpoch = 0;
  Vec3 poseScale{1, 1, 1};
  Vec3 poseLocalPosition{0, 0, 0};
  Quat poseLocalRotation{1, 0, 0, 0};
};

}  // namespace host::bullet

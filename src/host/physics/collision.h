#pragma once
// A contact between two physics objects, as seen from one of them (the receiver of
// OnCollisionStay). "Other" is always the object on the far side.

#include <vector>

#include "host/core/object.h"
#include "host/math/math.h"

namespace host {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
  Vec3 point{0, 0, 0};      ///< world position of the contact
  Vec3 normal{0, 0, 0};     ///< unit normal pointing from the other object towards this one
  float separation = 0.0f;  ///< metres; negative while the two overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

class Collision {
 public:
  Ref<Collider> collider;        ///< the other collider (the first one touching)
  Ref<Rigidbody> rigidbody;      ///< the other body; null when the other side is static
  Ref<SceneObject> otherObject;  ///< the other body's object, or the other collider's when static
  std::vector<ContactPoint> contacts;
  Vec3 relativeVelocity{0, 0, 0};  ///< this side's velocity minus the other's, metres per second

  SceneObject& gameObject() const { return *otherObject; }
  Transform& transform() const;
};

}  // namespace host

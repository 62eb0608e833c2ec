#pragma once
// What a ray cast found.

#include "host/core/object.h"
#include "host/math/math.h"

namespace host {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Ref<Collider> collider;  ///< null when nothing was hit (or the collider is gone since)
  Vec3 point{0, 0, 0};     ///< world position of the hit
  Vec3 normal{0, 0, 0};    ///< surface normal there, facing the ray's origin
  float distance = 0.0f;   ///< metres from the ray's origin

  Rigidbody* rigidbody() const;  ///< the body the hit collider moves with, if any
  Transform* transform() const;  ///< the hit collider's transform, if any
};

}  // namespace host

/*
 * Looks up the body and transform through the collider reference at call time, giving null when
 * the collider is gone.
 */
#include "host/physics/raycast_hit.h"

#include "host/core/scene_object.h"
#include "host/physics/collider.h"

namespace host {

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.Get();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  Collider* c = collider.Get();
  return c ? &c->transform() : nullptr;
}

}  // namespace host

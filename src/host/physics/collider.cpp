#include "host/physics/collider.h"

#include "host/core/scene.h"
#include "host/physics/bullet/collider_native.h"
#include "host/physics/physics_world.h"
#include "host/physics/rigidbody.h"

namespace host {

// The constructor and destructor live here because the header only forward-declares
// ColliderNative.
Collider::Collider() : native_(std::make_unique<bullet::ColliderNative>()) {}
Collider::~Collider() = default;

void Collider::OnEnable() { scene().System<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  // The physics world may already be gone, in which case nothing is left to unregister from.
  if (auto* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
    if (body && body->isActiveAndEnabled()) return body;
  }
  return nullptr;
}

void Collider::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

#pragma once
// What a Bullet collision object stands for in the scene. Every object the world adds carries one
// of these as its user pointer; filters, ray casts and contact reports read it.

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "host/physics/bullet/clear_box_cache.h"

namespace host {
class Collider;
class Rigidbody;
}  // namespace host

namespace host::bullet {

struct CollisionOwner {
  Rigidbody* body = nullptr;          // the body (for triggers: the body the volume moves with)
  Collider* collider = nullptr;       // single-collider objects: static geometry and triggers
  const std::vector<Collider*>* parts = nullptr;  // a body's compound children, by child index
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;               // simulated by forces (not static, not kinematic)
  // Moving objects: boxes around this one proven clear of nearby static sets (ground_clearance).
  mutable ClearBoxCache clearOfSets;

  // The collider behind a compound child index reported by Bullet (-1 or out of range: the first).
  Collider* ColliderAt(int part) const {
    if (collider) return collider;
    if (!parts || parts->empty()) return nullptr;
    if (part < 0 || part >= static_cast<int>(parts->size())) return parts->front();
    return (*parts)[static_cast<size_t>(part)];
  }
};

inline CollisionOwner* OwnerOf(const btCollisionObject* object) {
  return object ? static_cast<CollisionOwner*>(object->getUserPointer()) : nullptr;
}

}  // namespace host::bullet

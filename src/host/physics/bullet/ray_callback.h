#pragma once
// The closest ray hit, filtered the way the game asks: by layer mask, with or without triggers,
// leaving out one body (a wheel's own chassis), and optionally by the layer matrix.

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "host/physics/physics.h"

namespace host {
class Collider;
class Rigidbody;
}  // namespace host

namespace host::bullet {

struct FilteredRayCallback final : btCollisionWorld::ClosestRayResultCallback {
  // GJK casts: the default sub-simplex caster misses large boxes (a floor) from some points.
  FilteredRayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  LayerMask layerMask = Physics::kAllLayers;
  bool hitTriggers = false;
  const Rigidbody* excludedBody = nullptr;
  int castingLayer = -1;  // >= 0: also obey the layer matrix for this layer
  int hitPart = -1;       // compound child index of the hit
  int currentPart = -1;   // child being cast against when the caster walks a compound itself

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  Collider* hitCollider() const;
  Rigidbody* hitBody() const;
};

}  // namespace host::bullet

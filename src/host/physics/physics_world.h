#pragma once
// The physics of one scene, on Bullet: bodies, colliders, trigger volumes, wheels and ray casts.
// Created by the scene on first use (Scene::System<PhysicsWorld>()); components register
// themselves while enabled. Each physics step it
//   1. brings Bullet in line with the scene (new or changed colliders, moved transforms,
//      changed body settings),
//   2. steps the world once by exactly the step length (each body's wheels first, stepped by the
//      world itself, then forces, contacts and motion),
//   3. writes the bodies' poses back into their transforms,
//   4. calls OnTriggerEnter and OnCollisionStay for what the step found.

#include <cstdint>
#include <memory>

#include "host/core/scene_system.h"
#include "host/math/math.h"
#include "host/physics/physics.h"

namespace host {

class Collider;
class Rigidbody;
class Scene;
class WheelCollider;
struct RaycastHit;

class PhysicsWorld final : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStep(float seconds) override;

  // The nearest hit on a layer of `layerMask` within `maxDistance` (kInfinity for no limit).
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
               RaycastHit& hit, bool hitTriggers = false);

  Vec3 gravity() const;
  void SetGravity(const Vec3& gravity);
  uint64_t stepCount() const;

  // Components call these while they are enabled on an active object.
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(WheelCollider& wheel);
  void Unregister(WheelCollider& wheel);

  // Engine side: the Bullet world behind this system.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace host

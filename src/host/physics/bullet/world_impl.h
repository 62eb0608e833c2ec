#pragma once
// The Bullet world behind a PhysicsWorld and the code that keeps it in line with the scene.
//   world_impl.cpp   registration of components, detaching, adding and removing Bullet objects
//   world_sync.cpp   scene -> Bullet before a step (shapes, compounds, settings, moved
//                    transforms, wheels) and Bullet -> scene after it (body poses)
//   world_events.cpp trigger entries and contacts found by the step -> component callbacks

#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "host/core/object.h"
#include "host/physics/bullet/pair_filter.h"
#include "host/physics/bullet/stepped_world.h"
#include "host/physics/physics_world.h"

namespace host {

class Collider;
class Rigidbody;
class SceneObject;
class WheelCollider;

namespace bullet {
struct ColliderBuild;
}

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // Bullet's default pools hold 4096 contact manifolds and 4096 collision algorithms, written
  // through when they are made (some 5 MiB of a headless race's peak); a level's few bikes use a
  // few dozen. Past a pool Bullet allocates from the heap, so a smaller one changes nothing else.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  bullet::SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
  bullet::PairFilter filter;

  Vec3 gravity;
  uint64_t steps = 0;
  uint64_t layerRevision = 0;
  uint64_t terrainEdits = 0;  // TerrainData::editsEverywhere() at the last check of static geometry
  // Which body a collider or wheel belongs to only changes with the hierarchy or the set of
  // registered bodies; the epoch counts those changes, so lookups can be cached.
  uint64_t lookupEpoch = 1;
  unsigned long long lookupHierarchy = 0;
  std::vector<Rigidbody*> bodies;      // registered, in registration order
  std::vector<Collider*> colliders;
  std::vector<WheelCollider*> wheels;

  // Trigger volumes and the bodies inside them after the last step.
  struct Inside {
    Ref<Collider> trigger;
    Ref<Rigidbody> body;
    bool operator==(const Inside&) const = default;
  };
  std::vector<Inside> inside;

  // --- registration (world_impl.cpp) ---
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  void Detach(Collider& collider);   // frees its shape and object; the next sync rebuilds
  void Detach(WheelCollider& wheel);
  void AddToWorld(Rigidbody& body);
  void RemoveFromWorld(Rigidbody& body);
  Rigidbody* BodyFor(const SceneObject& object) const;  // nearest registered body at or above
  // BodyFor, remembered until the lookup epoch moves on.
  Rigidbody* CachedBodyFor(const SceneObject& object, Rigidbody*& body, uint64_t& epoch) const;

  // --- scene -> Bullet -> scene (world_sync.cpp) ---
  void Sync();
  // Before a query between steps: as Sync, but static geometry already in the world is taken as
  // it was at the last step (as bodies' poses are): only new static geometry is added, and all of
  // it is checked again when terrain data has changed. A level's hundreds of fence boxes are then
  // checked once per step, not once per query as well. Bodies (and their parts) that the query's
  // layers cannot see are left for the step's sync too: a query only sees what it hits.
  void SyncForQuery(LayerMask seen);
  void WriteBack();

  // --- callbacks (world_events.cpp) ---
  void DispatchEvents();

 private:
  void Refilter();
  void SyncColliders(bool staticGeometryToo, LayerMask seen, bool wheelsToo);
  // Whether a query on the layers `seen` can hit `body`, before or after the body's sync.
  bool BodySeen(const Rigidbody& body, LayerMask seen) const;
  // A body's part that stays one until the next step and whose body `seen` cannot hit.
  bool UnseenPart(const Collider& collider, LayerMask seen) const;
  void SyncCollider(Collider& collider);
  // A piece of static geometry exactly as its last sync left it (most of a level, every step).
  bool StaticColliderUnchanged(const Collider& collider) const;
  // A body's part whose shape and place in the body are as they were last built, as of the
  // current lookups: nothing to do for it, as for unchanged static geometry.
  bool PartUnchanged(const Collider& collider) const;
  void Build(Collider& collider, const bullet::ColliderBuild& build);
  void Place(Collider& collider);
  void SyncWheel(WheelCollider& wheel);
  void SyncBody(Rigidbody& body);
  void RebuildCompound(Rigidbody& body);
  void ApplySettings(Rigidbody& body);
  void PushPose(Rigidbody& body);
  void PlaceFromTransform(Rigidbody& body);
};

}  // namespace host

#pragma once
// Ray casts through a collision world. Bullet's own convex ray test loses boxes that are large
// against the ray (a floor a kilometre wide is missed from a quarter of the points above it), so
// boxes, alone or inside compounds, are tested exactly here, and terrain tiles answer from their
// samples (GridHeightfieldShape); every other shape goes to Bullet.

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace host::bullet {

struct FilteredRayCallback;

void CastRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, FilteredRayCallback& callback);

// Several short rays in one small region (a vehicle's wheels): the broadphase is asked once for
// what lies in the region, and each ray is then tested against that list only.
class RegionRays {
 public:
  // Forgets the last region and gathers the objects overlapping lo..hi.
  void Gather(btCollisionWorld& world, const btVector3& lo, const btVector3& hi);
  // As CastRay, for a ray that lies inside the gathered region.
  void Cast(const btVector3& from, const btVector3& to, FilteredRayCallback& callback) const;

 private:
  struct Candidate {
    btBroadphaseProxy* proxy;
    btVector3 lo, hi;
  };
  btAlignedObjectArray<Candidate> candidates_;
};

}  // namespace host::bullet

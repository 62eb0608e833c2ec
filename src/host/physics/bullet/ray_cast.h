#pragma once
// Ray casts through a collision world. Bullet's own convex ray test loses boxes that are large
// against the ray (a floor a kilometre wide is missed from a quarter of the points above it), so
// boxes, alone or inside compounds, are tested exactly here; every other shape goes to Bullet.

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace host::bullet {

struct FilteredRayCallback;

void CastRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, FilteredRayCallback& callback);

}  // namespace host::bullet

#pragma once
// The close look Bullet takes at each overlapping pair, with one short cut: a body above a
// terrain tile is only tested against the tile's triangles when its box reaches down near the
// highest sample under it. A tile's box spans its whole height range, so every chassis overlaps
// it all the time, while a chassis riding on its wheels is a hand's width clear of the ground;
// testing it would walk the triangles under it every step and find nothing.

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace host::bullet {

// For btCollisionDispatcher::setNearCallback.
void NearCallbackWithGroundClearance(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info);

// How far above the highest sample a body's box must stay for the tile to be left out: more
// than contacts are kept at (Bullet's breaking threshold), so nothing a closer look would find
// is lost.
inline constexpr btScalar kGroundClearance = 0.1f;

}  // namespace host::bullet

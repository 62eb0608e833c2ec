#pragma once
// The close look Bullet takes at each overlapping pair, with two short cuts for static geometry
// whose box is far larger than its parts:
//  - a body above a terrain tile is only tested against the tile's triangles when its box reaches
//    down near the ground under it. A tile's box spans its whole height range, so every chassis
//    overlaps it all the time, while a chassis riding on its wheels is a hand's width clear of the
//    ground; testing it would walk the triangles under it every step and find nothing.
//  - a body beside a static set of boxes (a wall along a winding fence) is only tested against it
//    when its box meets one of the set's boxes. The set's box spans the fence, so it overlaps the
//    bikes on the road nearly all the time. A body remembers a larger box proven clear of the
//    set (clear_box_cache.h), so beside a fence it walks the set's tree only now and then.

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace host::bullet {

// For btCollisionDispatcher::setNearCallback.
void NearCallbackWithGroundClearance(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info);

// How far above the highest sample a body's box must stay for the tile to be left out: more
// than contacts are kept at (Bullet's breaking threshold), so nothing a closer look would find
// is lost.
inline constexpr btScalar kGroundClearance = 0.1f;

// How much room, each way, a body's remembered clear box around it has beside a static set:
// the walk is then repeated only when the body has moved this far (a bike at 30 m/s: 3 steps).
inline constexpr btScalar kClearBoxMargin = 2.0f;

}  // namespace host::bullet

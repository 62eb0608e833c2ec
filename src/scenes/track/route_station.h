#pragma once
// A place along the road where the level puts something: a checkpoint gate, the finish line, a
// start slot.

#include "host/math/math.h"

namespace scenes {

struct RouteStation {
  float distance = 0;            ///< metres along the road from waypoint 0
  float lateral = 0;             ///< sideways offset from the centreline, positive to the right
  host::Vec3 position{0, 0, 0};  ///< on the road surface
  host::Vec3 forward{0, 0, 1};   ///< level unit vector in the driving direction

  host::Quat rotation() const { return host::math::LookRotation(forward); }
};

}  // namespace scenes

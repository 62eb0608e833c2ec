#pragma once
// A place on the route: where it is and which way the route runs there.

#include "host/math/math.h"

namespace vehicle {

struct RoutePoint {
  host::Vec3 position{0, 0, 0};   ///< world space, metres
  host::Vec3 direction{0, 0, 0};  ///< unit length, or zero where the route does not move
};

}  // namespace vehicle

#pragma once
// Where a wheel touches the ground and how its tyre is slipping.

#include "host/core/object.h"
#include "host/math/math.h"

namespace host {

class Collider;

struct WheelHit {
  Vec3 point{0, 0, 0};         ///< contact point on the ground
  Vec3 normal{0, 0, 0};        ///< ground normal there; zero without contact
  Vec3 forwardDir{0, 0, 0};    ///< rolling direction of the tyre on the ground
  Vec3 sidewaysDir{0, 0, 0};   ///< tyre's right on the ground
  float force = 0.0f;          ///< suspension force pressing the tyre down, newtons
  // (spin speed x radius - ground speed along forwardDir) / max(|ground speed|, 1 m/s):
  // positive when the wheel spins faster than the ground under it moves (wheelspin), negative
  // when it turns slower (braking, locked wheel).
  float forwardSlip = 0.0f;
  // Sideways sliding speed (towards sidewaysDir) / max(|ground speed along forwardDir|, 1 m/s).
  float sidewaysSlip = 0.0f;
  Ref<Collider> collider;      ///< the ground collider
};

}  // namespace host

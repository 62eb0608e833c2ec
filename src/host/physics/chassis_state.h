#pragma once
// The motion of a wheeled body during one physics step, as its wheels see it: velocities, mass
// and inertia; the wheels change the velocities as they push. The wheel action copies it out of
// Bullet before the wheels run and back in afterwards, so the wheel physics itself needs no
// Bullet. (glm's inline cross products: this runs hundreds of times per step.)

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "host/math/math.h"

namespace host {

struct ChassisState {
  Vec3 linearVelocity{0, 0, 0};
  Vec3 angularVelocity{0, 0, 0};  ///< radians per second, world axes
  Vec3 centerOfMass{0, 0, 0};     ///< world position
  float inverseMass = 0.0f;
  glm::mat3 inverseInertia{0.0f};  ///< world frame
  Vec3 angularFactor{1, 1, 1};     ///< 0 on axes the body may not turn about

  // Change of angular velocity per unit impulse `direction` applied at `point`.
  Vec3 AngularResponse(const Vec3& point, const Vec3& direction) const {
    return angularFactor * (inverseInertia * glm::cross(point - centerOfMass, direction));
  }
  bool movable() const { return inverseMass > 0.0f; }
};

}  // namespace host

#pragma once
// The motion of a wheeled body during one physics step, as the wheels see it: velocities, mass
// and inertia, with impulses applied at once. The wheel action copies it out of Bullet before the
// wheels run and back in afterwards, so the wheel physics itself needs no Bullet.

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

  Vec3 VelocityAt(const Vec3& point) const {
    return linearVelocity + math::Cross(angularVelocity, point - centerOfMass);
  }
  // Change of angular velocity per unit impulse `direction` applied at `point`.
  Vec3 AngularResponse(const Vec3& point, const Vec3& direction) const {
    return angularFactor * (inverseInertia * math::Cross(point - centerOfMass, direction));
  }
  void ApplyImpulse(const Vec3& impulse, const Vec3& point) {
    linearVelocity += impulse * inverseMass;
    angularVelocity += AngularResponse(point, impulse);
  }
  // How fast `measuredAt` moves along `direction` per unit impulse along `direction` at `appliedAt`.
  float Response(const Vec3& appliedAt, const Vec3& measuredAt, const Vec3& direction) const {
    const Vec3 spin = AngularResponse(appliedAt, direction);
    return inverseMass + math::Dot(math::Cross(spin, measuredAt - centerOfMass), direction);
  }
  bool movable() const { return inverseMass > 0.0f; }
};

}  // namespace host

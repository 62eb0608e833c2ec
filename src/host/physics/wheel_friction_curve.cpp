/*
 * Finds a tyre curve's highest grip share from its two plateau values.
 */
#include "host/physics/wheel_friction_curve.h"

#include <algorithm>
#include <cmath>

namespace host {

float WheelFrictionCurve::Peak() const {
  return std::max(0.0f, std::max(extremumValue, asymptoteValue) * stiffness);
}

}  // namespace host

#include "host/physics/wheel_friction_curve.h"

#include <algorithm>
#include <cmath>

namespace host {

// The curve rises along a parabola that leaves zero at twice the average slope and flattens
// into the extremum, then eases (smoothstep) to the asymptote and stays there. The steep start
// gives a tyre its cornering stiffness; the flat top keeps grip steady around the peak.
float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::abs(slip);
  float value;
  if (s <= 0.0f) {
    value = 0.0f;
  } else if (s < extremumSlip) {
    const float t = s / extremumSlip;
    value = extremumValue * t * (2.0f - t);
  } else if (s < asymptoteSlip) {
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    value = extremumValue + (asymptoteValue - extremumValue) * t * t * (3.0f - 2.0f * t);
  } else {
    value = asymptoteValue;
  }
  return std::max(0.0f, value * stiffness);
}

float WheelFrictionCurve::Peak() const {
  return std::max(0.0f, std::max(extremumValue, asymptoteValue) * stiffness);
}

}  // namespace host

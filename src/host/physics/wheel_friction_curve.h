#pragma once
// How much grip a tyre has at a given slip, as a share of the load on it: rising from zero to
// the extremum, falling to the asymptote and staying there. Slips are ratios (see WheelHit).

#include <algorithm>
#include <cmath>

namespace host {

struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;  ///< multiplies the whole curve (surface grip)

  // Grip share (force per newton of load) at |slip|; never negative. Inline: the tyre model asks
  // for it twice per wheel in every sub-step.
  float Evaluate(float slip) const;
  // The largest grip share anywhere on the curve.
  float Peak() const;
};

// The curve rises along a parabola that leaves zero at twice the average slope and flattens
// into the extremum, then eases (smoothstep) to the asymptote and stays there. The steep start
// gives a tyre its cornering stiffness; the flat top keeps grip steady around the peak.
inline float WheelFrictionCurve::Evaluate(float slip) const {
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

}  // namespace host

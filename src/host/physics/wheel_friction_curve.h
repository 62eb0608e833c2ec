#pragma once
// How much grip a tyre has at a given slip, as a share of the load on it: rising from zero to
// the extremum, falling to the asymptote and staying there. Slips are ratios (see WheelHit).

namespace host {

struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;  ///< multiplies the whole curve (surface grip)

  // Grip share (force per newton of load) at |slip|; never negative.
  float Evaluate(float slip) const;
  // The largest grip share anywhere on the curve.
  float Peak() const;
};

}  // namespace host

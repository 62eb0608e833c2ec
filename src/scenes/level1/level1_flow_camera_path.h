#pragma once
// Moves an intro camera along its run while it is shown: through a few key positions on a smooth
// curve, turned towards a look point that glides between its own keys, eased in and out over
// `duration` seconds of scaled time (so a pause holds the shot). Each showing starts the run
// from the beginning.

#include <vector>

#include "host/core/component.h"
#include "host/math/math.h"

namespace scenes {

class IntroCameraPath final : public host::Component {
  DL_COMPONENT(IntroCameraPath)
 public:
  std::vector<host::Vec3> positions;   ///< the run's key positions, world space
  std::vector<host::Vec3> lookPoints;  ///< the points looked at, spread evenly over the run
  float duration = 6.0f;               ///< seconds of scaled time from the first key to the last
  float elapsed = 0.0f;                ///< seconds into the run

  void OnEnable() override;
  void Update() override;
  // Places the camera where the run is at `fraction` (0..1, before easing).
  void Pose(float fraction);

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("positions", self.positions);
    visit("lookPoints", self.lookPoints);
    visit("duration", self.duration);
    visit("elapsed", self.elapsed);
  }
};

// A point on the smooth curve through `keys` at `fraction` 0..1 (Catmull-Rom, ends held).
host::Vec3 PointOnCurve(const std::vector<host::Vec3>& keys, float fraction);

}  // namespace scenes

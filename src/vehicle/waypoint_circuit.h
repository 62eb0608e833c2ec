#pragma once
// The closed route that computer drivers follow: an ordered loop of waypoint transforms placed in
// the level. Positions and loop distances are cached once when the circuit is created; queries
// for any distance along the loop (wrapping either way) run on the cache, along a Catmull-Rom
// spline or along straight legs.

#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/core/transform_ref.h"
#include "host/math/math.h"
#include "vehicle/route_point.h"

namespace vehicle {

class WaypointCircuit;

// The waypoints as the level editor lists them.
struct WaypointList {
  host::Ref<WaypointCircuit> circuit;              ///< back reference to the owner; not used at run time
  std::vector<host::TransformRef> items;  ///< waypoint transforms in route order
};

class WaypointCircuit : public host::Component {
  DL_COMPONENT(WaypointCircuit)

 public:
  WaypointList waypointList;                ///< the waypoints, set in the level editor
  float editorVisualisationSubsteps = 100;  ///< drawing resolution, for the level editor only

  // Creation: caches the waypoints (when there are at least two) and counts them.
  void Awake() override;

  // Position and running direction at `dist` metres along the loop; any value wraps.
  RoutePoint GetRoutePoint(float dist);
  // Position at `dist` metres along the loop; any value wraps. Needs at least two waypoints
  // cached; without them there is no route and the answer is the origin.
  host::Vec3 GetRoutePosition(float dist);

  // One uniform Catmull-Rom segment: p1 at i = 0, p2 at i = 1. The track generator carves the
  // road along this same curve so that the drivers' route and the road agree.
  static host::Vec3 CatmullRom(const host::Vec3& p0, const host::Vec3& p1, const host::Vec3& p2,
                               const host::Vec3& p3, float i);

  float Length() const { return length_; }  ///< loop length in metres; 0 until the first query
  const std::vector<host::TransformRef>& Waypoints() const { return waypointList.items; }

  // Set in the level editor.
  bool smoothRoute() const { return smoothRoute_; }
  void SetSmoothRoute(bool smooth) { smoothRoute_ = smooth; }

  // Read-outs of the cache.
  int numPoints() const { return numPoints_; }
  const std::vector<host::Vec3>& points() const { return points_; }
  const std::vector<float>& distances() const { return distances_; }

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("waypointList", self.waypointList.items);
    visit("smoothRoute", self.smoothRoute_);
    visit("numPoints", self.numPoints_);
    visit("points", self.points_);
    visit("distances", self.distances_);
    visit("editorVisualisationSubsteps", self.editorVisualisationSubsteps);
    visit("Length", self.length_);
    visit("p0n", self.p0n_);
    visit("p1n", self.p1n_);
    visit("p2n", self.p2n_);
    visit("p3n", self.p3n_);
    visit("i", self.i_);
    visit("P0", self.P0_);
    visit("P1", self.P1_);
    visit("P2", self.P2_);
    visit("P3", self.P3_);
  }

 private:
  void CachePositionsAndDistances();
  void CacheSplineTerms();
  // `leg`, when it is the answer (the search's, for ascending distances), else the search.
  int FirstPointAtOrBeyond(float dist, int leg = -1) const;
  // GetRoutePosition, trying `leg` first; `found` gets the leg the position is on.
  host::Vec3 RoutePositionNear(float dist, int leg, int& found);

  // The spline's terms on each leg k (the one ending at cached point k): CatmullRom's own
  // sums of the leg's four points, so a query only weighs them by its powers of i.
  struct SplineTerms {
    host::Vec3 constant, linear, square, cube;
    static SplineTerms Of(const host::Vec3& p0, const host::Vec3& p1, const host::Vec3& p2, const host::Vec3& p3);
    // The spline at i in 0..1 of the leg. Inline: the opponents ask for route points every step.
    host::Vec3 At(float i) const {
      const float i2 = i * i;
      const float i3 = i2 * i;
      return 0.5f * (constant + linear * i + square * i2 + cube * i3);
    }
  };

  bool smoothRoute_ = true;        ///< true: spline through the waypoints; false: straight legs
  int numPoints_ = 0;              ///< number of waypoints, counted at creation
  std::vector<host::Vec3> points_; ///< numPoints + 1 positions, the last repeating the first
  std::vector<float> distances_;   ///< loop distance at each cached point; the last is the loop length
  std::vector<SplineTerms> terms_; ///< per cached point; set with the cache
  bool distancesAscend_ = false;   ///< distances_ never fall, so a search may halve them
  float length_ = 0;               ///< metres

  // Scratch state of the last position query.
  int p0n_ = 0, p1n_ = 0, p2n_ = 0, p3n_ = 0;
  float i_ = 0;
  host::Vec3 P0_{0, 0, 0}, P1_{0, 0, 0}, P2_{0, 0, 0}, P3_{0, 0, 0};
};

}  // namespace vehicle

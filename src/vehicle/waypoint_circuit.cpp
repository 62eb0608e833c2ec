#include "vehicle/waypoint_circuit.h"

#include <algorithm>
#include <cmath>

#include "host/core/transform.h"

namespace vehicle {

using host::Vec3;

void WaypointCircuit::Awake() {
  numPoints_ = static_cast<int>(Waypoints().size());
  if (numPoints_ > 1) {
    CachePositionsAndDistances();
    CacheSplineTerms();
  }
}

// CatmullRom's sums of the four points, term by term, in its own order of operations.
WaypointCircuit::SplineTerms WaypointCircuit::SplineTerms::Of(const Vec3& p0, const Vec3& p1, const Vec3& p2,
                                                              const Vec3& p3) {
  return {2.0f * p1, p2 - p0, 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3, 3.0f * p1 - p0 - 3.0f * p2 + p3};
}

void WaypointCircuit::CacheSplineTerms() {
  const int n = numPoints_;
  terms_.assign(points_.size(), SplineTerms{});
  for (int k = 0; k < static_cast<int>(points_.size()); ++k) {
    terms_[k] = SplineTerms::Of(points_[(k - 2 + n) % n], points_[(k - 1 + n) % n], points_[k % n],
                                points_[(k + 1) % n]);
  }
}

void WaypointCircuit::CachePositionsAndDistances() {
  const auto& items = Waypoints();
  const size_t n = items.size();
  points_.assign(n + 1, host::math::kZero);
  distances_.assign(n + 1, 0.0f);
  float accumulated = 0.0f;
  for (size_t i = 0; i <= n; ++i) {
    const auto& a = items[i % n];
    const auto& b = items[(i + 1) % n];
    // A destroyed waypoint leaves its entry at zero and adds no length to the loop.
    if (!a || !b) continue;
    const Vec3 from = a->position();
    const Vec3 to = b->position();
    points_[i] = from;
    distances_[i] = accumulated;
    accumulated += host::math::Distance(from, to);
  }
  distancesAscend_ = std::is_sorted(distances_.begin(), distances_.end());
}

int WaypointCircuit::FirstPointAtOrBeyond(float dist, int leg) const {
  // The same point as the walk below; found by halving while the distances ascend, which they do
  // unless a destroyed waypoint left a zero among them.
  if (distancesAscend_ && !distances_.empty()) {
    const int last = static_cast<int>(distances_.size()) - 1;
    // The first point at or beyond `dist` among all but the last, as the halving finds it.
    if (leg >= 0 && leg <= last && (leg == 0 || distances_[leg - 1] < dist) && (leg == last || dist <= distances_[leg])) {
      return leg;
    }
    return static_cast<int>(std::lower_bound(distances_.begin(), distances_.end() - 1, dist) - distances_.begin());
  }
  int k = 0;
  const int last = static_cast<int>(distances_.size()) - 1;
  while (k < last && distances_[k] < dist) ++k;
  return k;
}

Vec3 WaypointCircuit::GetRoutePosition(float dist) {
  int found = -1;
  return RoutePositionNear(dist, -1, found);
}

Vec3 WaypointCircuit::RoutePositionNear(float dist, int leg, int& found) {
  if (numPoints_ < 2 || points_.empty()) return host::math::kZero;  // no route to ask about
  if (length_ == 0.0f) length_ = distances_.back();
  dist = length_ > 0.0f ? host::math::Repeat(dist, length_) : 0.0f;

  const int k = FirstPointAtOrBeyond(dist, leg);
  found = k;
  p1n_ = (k - 1 + numPoints_) % numPoints_;
  p2n_ = k;
  const float span = distances_[p2n_] - distances_[p1n_];
  i_ = span == 0.0f ? 0.0f : host::math::Clamp01((dist - distances_[p1n_]) / span);

  if (smoothRoute_) {
    p0n_ = (k - 2 + numPoints_) % numPoints_;
    p3n_ = (k + 1) % numPoints_;
    p2n_ = k % numPoints_;
    P0_ = points_[p0n_];
    P1_ = points_[p1n_];
    P2_ = points_[p2n_];
    P3_ = points_[p3n_];
    // CatmullRom(P0_, P1_, P2_, P3_, i_), its sums of the points done once per leg.
    return terms_[k].At(i_);
  }
  // Straight legs: k stays unwrapped, so the last leg ends on the repeated waypoint 0.
  return host::math::Lerp(points_[p1n_], points_[k], i_);
}

RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
  // The direction is a tiny finite difference, so it follows whichever curve the position uses.
  // A tenth of a metre on is nearly always on the same leg, so that leg is tried first.
  int leg = -1;
  const Vec3 here = RoutePositionNear(dist, -1, leg);
  const Vec3 ahead = RoutePositionNear(dist + 0.1f, leg, leg);
  const Vec3 delta = ahead - here;
  RoutePoint point;
  point.position = here;
  point.direction = host::math::Magnitude(delta) < 1e-5f ? host::math::kZero : delta / host::math::Magnitude(delta);
  return point;
}

Vec3 WaypointCircuit::CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float i) {
  return SplineTerms::Of(p0, p1, p2, p3).At(i);
}

void WaypointCircuit::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace vehicle

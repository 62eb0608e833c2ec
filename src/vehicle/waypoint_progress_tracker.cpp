#include "vehicle/waypoint_progress_tracker.h"

#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/core/transform.h"

namespace vehicle {

using host::Vec3;
namespace math = host::math;

void WaypointProgressTracker::Start() {
  if (!target) target = &scene().CreateObject(gameObject().name() + " Waypoint Target");
  Reset();
}

void WaypointProgressTracker::Reset() {
  progressDistance_ = 0.0f;
  progressNum_ = 0;
  if (progressStyle_ == ProgressStyle::PointToPoint && circuit_) PlaceTargetOnWaypoint(*circuit_, 0);
}

void WaypointProgressTracker::Update() {
  WaypointCircuit* route = circuit_.Get();
  if (!route || !target) return;
  const Vec3 vehicle = transform().position();
  if (progressStyle_ == ProgressStyle::SmoothAlongRoute) {
    UpdateSmoothAlongRoute(*route, vehicle);
  } else {
    UpdatePointToPoint(*route, vehicle);
  }
  // Stored last, because the speed measurement above needs the previous frame's position.
  lastPosition_ = vehicle;
}

void WaypointProgressTracker::UpdateSmoothAlongRoute(WaypointCircuit& route, const Vec3& vehicle) {
  const float dt = host::Time::DeltaTime();
  if (dt > 0.0f) speed_ = math::Lerp(speed_, math::Distance(lastPosition_, vehicle) / dt, dt);

  // The faster the vehicle, the further ahead it aims and the earlier it sees the next bend.
  // The aim takes its place from one look-ahead and its heading from the other, so each asks
  // the route only for what it takes.
  host::Transform& aim = *target.Get();
  aim.SetPosition(route.GetRoutePosition(progressDistance_ + tuning_.lookAheadForTargetOffset +
                                         tuning_.lookAheadForTargetFactor * speed_));
  aim.SetRotation(math::LookRotation(route.GetRoutePoint(progressDistance_ + tuning_.lookAheadForSpeedOffset +
                                                         tuning_.lookAheadForSpeedFactor * speed_).direction));
  AdvancePastVehicle(route, vehicle, 0.5f);
}

void WaypointProgressTracker::UpdatePointToPoint(WaypointCircuit& route, const Vec3& vehicle) {
  const int count = static_cast<int>(route.Waypoints().size());
  if (count == 0) return;
  if (math::Distance(target->position(), vehicle) < pointToPointThreshold_) {
    // At most one waypoint per frame, and the last one leads back to 0.
    progressNum_ = (progressNum_ + 1) % count;
  }
  PlaceTargetOnWaypoint(route, progressNum_);
  AdvancePastVehicle(route, vehicle, 1.0f);
}

void WaypointProgressTracker::AdvancePastVehicle(WaypointCircuit& route, const Vec3& vehicle, float share) {
  progressPoint_ = route.GetRoutePoint(progressDistance_);
  // A negative dot product means the point lies behind the vehicle, seen along the route. With the
  // point at 50 m and the vehicle 2 m past it on a straight, a share of 0.5 gives 51.
  const Vec3 gap = progressPoint_.position - vehicle;
  // Progress only grows: a vehicle pushed back or turned round keeps what it had.
  if (math::Dot(gap, progressPoint_.direction) < 0.0f) progressDistance_ += share * math::Magnitude(gap);
}

void WaypointProgressTracker::PlaceTargetOnWaypoint(WaypointCircuit& route, int index) {
  const auto& waypoints = route.Waypoints();
  // With a destroyed waypoint the target stays where it was.
  if (!target || index >= static_cast<int>(waypoints.size()) || !waypoints[index]) return;
  const host::Transform& waypoint = *waypoints[index].Get();
  target->SetPositionAndRotation(waypoint.position(), waypoint.rotation());
}

void WaypointProgressTracker::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace vehicle

#pragma once
// Sits on a vehicle the computer can drive. Every frame it advances the vehicle's progress along
// the route and moves a target transform some way ahead; the computer driver steers for it.

#include <cstdint>
#include <array>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/core/transform_ref.h"
#include "host/math/math.h"
#include "vehicle/route_point.h"
#include "vehicle/tracker_tuning.h"
#include "vehicle/visit_tunables.h"
#include "vehicle/waypoint_circuit.h"

namespace vehicle {

enum class ProgressStyle : int32_t {
  SmoothAlongRoute = 0,  ///< the target glides along the route ahead of the vehicle
  PointToPoint = 1,      ///< the target jumps from waypoint to waypoint
};

class WaypointProgressTracker : public host::Component {
  DL_COMPONENT(WaypointProgressTracker)

 public:
  /// The transform moved ahead of the vehicle; created on first run when the editor left it unset.
  host::TransformRef target;

  // First run (scene start, or first enable): make sure there is a target, then Reset().
  void Start() override;
  void Update() override;

  // Restarts progress from the beginning of the route; speed and lastPosition carry over.
  void Reset();

  const RoutePoint& progressPoint() const { return progressPoint_; }

  // Set in the level editor.
  WaypointCircuit* circuit() const { return circuit_.Get(); }
  void SetCircuit(WaypointCircuit* route) { circuit_ = route; }
  const TrackerTuning& tuning() const { return tuning_; }
  void Tune(const TrackerTuning& tuning) { tuning_ = tuning; }
  float lookAheadForTargetOffset() const { return tuning_.lookAheadForTargetOffset; }
  float lookAheadForTargetFactor() const { return tuning_.lookAheadForTargetFactor; }
  float lookAheadForSpeedOffset() const { return tuning_.lookAheadForSpeedOffset; }
  float lookAheadForSpeedFactor() const { return tuning_.lookAheadForSpeedFactor; }
  ProgressStyle progressStyle() const { return progressStyle_; }
  void SetProgressStyle(ProgressStyle style) { progressStyle_ = style; }
  float pointToPointThreshold() const { return pointToPointThreshold_; }
  void SetPointToPointThreshold(float metres) { pointToPointThreshold_ = metres; }

  // Run-time state.
  float progressDistance() const { return progressDistance_; }
  int progressNum() const { return progressNum_; }
  const host::Vec3& lastPosition() const { return lastPosition_; }
  float speed() const { return speed_; }

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("circuit", self.circuit_);
    VisitTunables(self.tuning_, visit);
    visit("progressStyle", self.progressStyle_);
    visit("pointToPointThreshold", self.pointToPointThreshold_);
    visit("progressPoint", std::array<host::Vec3, 2>{self.progressPoint_.position, self.progressPoint_.direction});
    visit("target", self.target);
    visit("progressDistance", self.progressDistance_);
    visit("progressNum", self.progressNum_);
    visit("lastPosition", self.lastPosition_);
    visit("speed", self.speed_);
  }

 private:
  void UpdateSmoothAlongRoute(WaypointCircuit& route, const host::Vec3& vehicle);
  void UpdatePointToPoint(WaypointCircuit& route, const host::Vec3& vehicle);
  // Moves the progress point on once it has fallen behind the vehicle, by `share` of the gap.
  void AdvancePastVehicle(WaypointCircuit& route, const host::Vec3& vehicle, float share);
  void PlaceTargetOnWaypoint(WaypointCircuit& route, int index);

  host::Ref<WaypointCircuit> circuit_;          ///< the route to follow
  TrackerTuning tuning_;                        ///< the look-ahead
  ProgressStyle progressStyle_ = ProgressStyle::SmoothAlongRoute;
  float pointToPointThreshold_ = 4.0f;          ///< metres at which the target jumps on (PointToPoint)
  RoutePoint progressPoint_;                    ///< route point at progressDistance
  float progressDistance_ = 0.0f;               ///< metres passed along the loop; never wraps
  int progressNum_ = 0;                         ///< current target waypoint (PointToPoint)
  host::Vec3 lastPosition_{0, 0, 0};            ///< the vehicle's position in the previous frame
  float speed_ = 0.0f;                          ///< smoothed measured speed, m/s (SmoothAlongRoute)
};

}  // namespace vehicle

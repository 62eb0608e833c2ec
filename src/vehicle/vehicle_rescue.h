#pragma once
// Puts a quad bike back on the route when it cannot go on by itself: lying upside down (or on
// its side) for `flippedSeconds`, or stranded off the road (beyond `offRoadDistance` from the
// route) and nearly stopped for `strandedSeconds`. It comes down a little above the nearest
// route point, facing the way the route runs, at rest. The player can ask for it at once
// (`RequestRescue`, bound to R and a controller button) while the bike is theirs to ride.
//
// Only a bike that is being driven is watched: the player input or the computer driver on the
// same object must be switched on, so the grid and a finished race are left as they are. The
// race rules see nothing of it: the bike's place on the route is where it was.

#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/math/math.h"
#include "vehicle/route_point.h"

namespace host {
class Rigidbody;
}

namespace vehicle {

class CarAIControl;
class CarUserControl;
class WaypointCircuit;

class VehicleRescue final : public host::Component {
  DL_COMPONENT(VehicleRescue)
 public:
  host::Ref<WaypointCircuit> circuit;  ///< the route to come back to
  float flippedSeconds = 2.0f;         ///< upside down or on its side this long: rescued
  float strandedSeconds = 4.0f;        ///< off the road and nearly stopped this long: rescued
  float offRoadDistance = 9.0f;        ///< metres from the route beyond which the bike is off the road
  float stoppedSpeed = 1.5f;           ///< metres per second below which the bike counts as stopped
  float dropHeight = 0.9f;             ///< metres above the route point it is put down at
  float uprightCosine = 0.35f;         ///< its up axis must point at least this much skywards
  bool respondsToResetKey = false;     ///< the player's bikes: R (a controller's Y) rescues at once

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("circuit", self.circuit);
    visit("flippedSeconds", self.flippedSeconds);
    visit("strandedSeconds", self.strandedSeconds);
    visit("offRoadDistance", self.offRoadDistance);
    visit("stoppedSpeed", self.stoppedSpeed);
    visit("dropHeight", self.dropHeight);
    visit("uprightCosine", self.uprightCosine);
    visit("respondsToResetKey", self.respondsToResetKey);
    visit("rescues", self.rescues_);
    visit("flippedFor", self.flippedFor_);
    visit("strandedFor", self.strandedFor_);
  }

  void RequestRescue() { requested_ = true; }
  int rescues() const { return rescues_; }
  float flippedFor() const { return flippedFor_; }
  float strandedFor() const { return strandedFor_; }
  // The route point nearest `position`, from the sampled route.
  RoutePoint NearestRoutePoint(const host::Vec3& position) const;

  static constexpr float kSampleSpacing = 2.0f;  ///< metres between the route samples searched

 private:
  bool BeingDriven() const;
  bool Flipped() const;
  bool Stranded() const;
  void SampleRoute();
  void Rescue();

  host::Ref<host::Rigidbody> body_;
  host::Ref<CarUserControl> userControl_;
  host::Ref<CarAIControl> ai_;
  std::vector<RoutePoint> samples_;
  float flippedFor_ = 0;
  float strandedFor_ = 0;
  bool requested_ = false;
  int rescues_ = 0;
};

}  // namespace vehicle

#include "vehicle/vehicle_rescue.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/physics/rigidbody.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_circuit.h"

namespace vehicle {

void VehicleRescue::Awake() {
  body_ = gameObject().GetComponent<host::Rigidbody>();
  userControl_ = gameObject().GetComponent<CarUserControl>();
  ai_ = gameObject().GetComponent<CarAIControl>();
}

void VehicleRescue::Start() { SampleRoute(); }

// The route is sampled once: a search over a few hundred points when a bike needs placing
// beats keeping a spline query per step.
void VehicleRescue::SampleRoute() {
  samples_.clear();
  WaypointCircuit* route = circuit.Get();
  if (!route || route->numPoints() < 2) return;
  route->GetRoutePoint(0);  // makes sure the loop length is known
  const int count = std::max(2, static_cast<int>(route->Length() / kSampleSpacing));
  for (int i = 0; i < count; ++i) samples_.push_back(route->GetRoutePoint(route->Length() * static_cast<float>(i) / static_cast<float>(count)));
}

RoutePoint VehicleRescue::NearestRoutePoint(const host::Vec3& position) const {
  RoutePoint nearest;
  float best = std::numeric_limits<float>::max();
  for (const RoutePoint& p : samples_) {
    const host::Vec3 d = p.position - position;
    const float flat = d.x * d.x + d.z * d.z;
    if (flat < best) {
      best = flat;
      nearest = p;
    }
  }
  return nearest;
}

bool VehicleRescue::BeingDriven() const {
  return (userControl_ && userControl_->enabled()) || (ai_ && ai_->enabled());
}

bool VehicleRescue::Flipped() const { return transform().up().y < uprightCosine; }

// The speed first: a bike that is moving is not stranded, and that spares it the route search
// on every step of a race.
bool VehicleRescue::Stranded() const {
  if (samples_.empty() || !body_) return false;
  if (host::math::SqrMagnitude(body_->velocity()) >= stoppedSpeed * stoppedSpeed) return false;
  const host::Vec3 here = transform().position();
  const host::Vec3 off = NearestRoutePoint(here).position - here;
  return std::hypot(off.x, off.z) > offRoadDistance;
}

// The key is read per frame, where key presses are seen; the bike is moved in the next step.
void VehicleRescue::Update() {
  if (respondsToResetKey && userControl_ && userControl_->enabled() && host::Input::GetKeyDown(host::Key::R)) {
    RequestRescue();
  }
}

void VehicleRescue::FixedUpdate() {
  if (!BeingDriven()) {
    flippedFor_ = strandedFor_ = 0;
    requested_ = false;
    return;
  }
  const float dt = host::Time::DeltaTime();
  flippedFor_ = Flipped() ? flippedFor_ + dt : 0.0f;
  strandedFor_ = Stranded() ? strandedFor_ + dt : 0.0f;
  if (requested_ || flippedFor_ >= flippedSeconds || strandedFor_ >= strandedSeconds) Rescue();
}

void VehicleRescue::Rescue() {
  requested_ = false;
  flippedFor_ = strandedFor_ = 0;
  if (samples_.empty()) return;
  const RoutePoint at = NearestRoutePoint(transform().position());
  const host::Vec3 flatForward = host::math::Normalized(host::Vec3(at.direction.x, 0, at.direction.z));
  transform().SetPositionAndRotation(at.position + host::Vec3(0, dropHeight, 0), host::math::LookRotation(flatForward));
  if (body_) {
    body_->SetVelocity({0, 0, 0});
    body_->SetAngularVelocity({0, 0, 0});
  }
  ++rescues_;
  host::LogInfo(fmt::format("{} put back on the route", gameObject().name()));
}

void VehicleRescue::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace vehicle

#include "race/grid_hold.h"

#include "host/core/scene_object.h"
#include "host/physics/rigidbody.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_user_control.h"

namespace race {
namespace {

constexpr float kPlacedElsewhere = 0.25f;  // metres across the ground in one step

}  // namespace

void GridHold::Awake() {
  car_ = gameObject().GetComponent<vehicle::CarController>();
  userControl_ = gameObject().GetComponent<vehicle::CarUserControl>();
  ai_ = gameObject().GetComponent<vehicle::CarAIControl>();
  body_ = gameObject().GetComponent<host::Rigidbody>();
}

bool GridHold::DriverSwitchedOn() const {
  const vehicle::CarUserControl* input = userControl_.Get();
  const vehicle::CarAIControl* ai = ai_.Get();
  return (input && input->enabled()) || (ai && ai->enabled());
}

void GridHold::FixedUpdate() {
  if (released_) return;
  if (DriverSwitchedOn()) {
    released_ = true;
    return;
  }
  // Handbrake alone: a held footbrake at a standstill would engage reverse.
  if (vehicle::CarController* car = car_.Get()) car->Move(0.0f, 0.0f, 0.0f, 1.0f);
  Hold();
}

void GridHold::Hold() {
  host::Vec3 at = transform().position();
  // A held bike creeps well under a millimetre a step; a bigger jump is the bike being put
  // somewhere else, and it is held there instead.
  const float moved = host::math::Distance({at.x, 0.0f, at.z}, {spot_.x, 0.0f, spot_.z});
  if (!holding_ || moved > kPlacedElsewhere) {
    spot_ = at;
    holding_ = true;
  }
  at.x = spot_.x;
  at.z = spot_.z;
  transform().SetPosition(at);
  if (host::Rigidbody* body = body_.Get()) {
    body->SetVelocity({0.0f, body->velocity().y, 0.0f});
    body->SetAngularVelocity({0.0f, 0.0f, 0.0f});
  }
}

void GridHold::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace race

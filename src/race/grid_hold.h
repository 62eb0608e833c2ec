#pragma once
// Keeps a vehicle standing on its grid slot until it is released. The grid slopes gently with the
// road, and a bike whose drivers are all switched off has nobody on its brakes: without this it
// rolls down the grid during the intro. The brakes alone do not stop it: locked tyres still creep
// a few centimetres a second on the slope. So every physics step before the release it pulls the
// handbrake, gives no throttle and puts the bike back where it first stood across the ground,
// leaving only the suspension free to settle. The first step that finds the player input or the
// computer driver switched on lets go for good, so the release frame is the start sequence's own.

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/math/math.h"

namespace host {
class Rigidbody;
}

namespace vehicle {
class CarAIControl;
class CarController;
class CarUserControl;
}  // namespace vehicle

namespace race {

class GridHold final : public host::Component {
  DL_COMPONENT(GridHold)
 public:
  void Awake() override;
  void FixedUpdate() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("car", self.car_);
    visit("userControl", self.userControl_);
    visit("ai", self.ai_);
    visit("body", self.body_);
    visit("spot", self.spot_);
    visit("holding", self.holding_);
    visit("released", self.released_);
  }

  bool released() const { return released_; }

 private:
  bool DriverSwitchedOn() const;
  void Hold();

  host::Ref<vehicle::CarController> car_;
  host::Ref<vehicle::CarUserControl> userControl_;
  host::Ref<vehicle::CarAIControl> ai_;
  host::Ref<host::Rigidbody> body_;
  host::Vec3 spot_{0, 0, 0};  ///< where the bike stands, taken at its first step
  bool holding_ = false;      ///< spot_ is taken
  bool released_ = false;
};

}  // namespace race

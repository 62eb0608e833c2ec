#pragma once
// The computer drives the player's vehicle (the --autopilot launch option, for watching and
// testing the game unattended). Whenever the vehicle's player input gets switched on, for
// instance by the start sequence at the release, this switches it off again and switches on the
// vehicle's computer driver and route tracker instead.

#include "host/core/component.h"
#include "host/core/object.h"

namespace vehicle {
class CarAIControl;
class CarUserControl;
class WaypointProgressTracker;
}  // namespace vehicle

namespace scenes {

class Autopilot final : public host::Component {
  DL_COMPONENT(Autopilot)
 public:
  void Awake() override;
  // Checked before the step's drivers run, and again after the frame's delayed calls, so the
  // player input never gets a step of its own.
  void FixedUpdate() override { TakeOver(); }
  void LateUpdate() override { TakeOver(); }
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("userControl", self.userControl_);
    visit("ai", self.ai_);
    visit("tracker", self.tracker_);
    visit("takeOvers", self.takeOvers_);
  }

  int takeOvers() const { return takeOvers_; }

 private:
  void TakeOver();

  host::Ref<vehicle::CarUserControl> userControl_;
  host::Ref<vehicle::CarAIControl> ai_;
  host::Ref<vehicle::WaypointProgressTracker> tracker_;
  int takeOvers_ = 0;  ///< how often the player input was switched over to the computer
};

}  // namespace scenes

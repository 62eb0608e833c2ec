// A game controller (SDL's virtual joystick) rides the player's bike on the real Level1 track:
// the right trigger takes it off the grid, the stick steers it, the left trigger stops it.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/input/virtual_input.h"
#include "support/virtual_pad.h"
#include "track_and_vehicles_fixture.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_user_control.h"

namespace {

// Drives the bike through the input path a player uses: the virtual pad's triggers and stick are
// set, and the test itself makes no driving call on the controller. Setup loads the scene, adds
// both input modules, plugs in the pad and lets ten frames pass before switching the user control
// on. The test holds one pad state at a time for some seconds, then reads position, speed, steer
// angle and heading. Its stages share one bike, so each starts where the last one ended.
class ControllerDrivingTest : public level1_test::TrackAndVehicles {
 protected:
  void SetUp() override {
    host::VirtualInput::Reset();
    TrackAndVehicles::SetUp();
    engine_.engine().AddModule(padModule_);
    engine_.engine().AddModule(axes_);
    ASSERT_TRUE(pad_.PlugIn());
    bike_ = &Find("Dodge2");
    car_ = bike_->GetComponent<vehicle::CarController>();
    engine_.Frames(10);
    bike_->GetComponent<vehicle::CarUserControl>()->SetEnabled(true);  // as the start sequence does
  }
  void TearDown() override {
    // Both modules are members of this class and are destroyed before the inherited engine_, so
    // they leave it first.
    engine_.engine().RemoveModule(axes_);
    engine_.engine().RemoveModule(padModule_);
    host::VirtualInput::Reset();
  }
  float HeadingDegrees() const {
    const host::Vec3 f = bike_->transform().forward();
    return std::atan2(f.x, f.z) * 57.2958f;
  }

  testing_support::VirtualPad pad_;
  testing_support::VirtualPadModule padModule_{pad_};
  host::VirtualInputModule axes_;
  host::SceneObject* bike_ = nullptr;
  vehicle::CarController* car_ = nullptr;
};

TEST_F(ControllerDrivingTest, TriggersAndStickRideTheBikeOffTheGrid) {
  const host::Vec3 start = bike_->transform().position();
  pad_.SetTriggers(0, 1);
  engine_.Seconds(2.0f);
  EXPECT_GT(host::math::Distance(bike_->transform().position(), start), 10.0f) << "full throttle off the grid";
  EXPECT_GT(car_->CurrentSpeed(), 20.0f);

  pad_.SetTriggers(1, 0);
  engine_.Seconds(2.0f);
  EXPECT_LT(car_->CurrentSpeed(), 3.0f) << "the left trigger brakes it to a stop";

  const float heading = HeadingDegrees();
  pad_.SetTriggers(0, 0.6f);
  pad_.SetLeftStickX(-0.6f);
  engine_.Seconds(1.5f);
  EXPECT_LT(car_->CurrentSteerAngle(), -10.0f) << "stick left: the front wheels turn left";
  // Wraps the difference across the ±180 seam: from -170 to 160 is -330 raw, but 30 degrees of
  // left turn.
  EXPECT_GT(std::remainder(heading - HeadingDegrees(), 360.0f), 20.0f) << "and the bike turns left";
}

}  // namespace

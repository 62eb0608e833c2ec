// The player's input: the smoothed virtual axes into the drive model, every physics step.

#include "vehicle/car_user_control.h"

#include <gtest/gtest.h>

#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/input/virtual_input.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"
#include "vehicle/car_controller.h"

namespace {

using testing_support::TestVehicle;
using vehicle::CarUserControl;

class CarUserControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::VirtualInput::Reset();
    // The module is attached before the level loads and the ten settling frames run.
    engine_.engine().AddModule(module_);
    engine_.Load("Player", [&](host::Scene& s) {
      testing_support::BuildFlatGround(s);
      // Built without a driver, so the CarUserControl added below is the one these tests switch
      // and observe.
      v = testing_support::BuildTestVehicle(s, {.withDriver = false});
      control = &v.root->AddComponent<CarUserControl>();
    });
    engine_.Frames(10, 0.02f);
  }
  void TearDown() override {
    // module_ is declared after engine_ and so is destroyed before it; it has to be detached while
    // both still exist.
    engine_.engine().RemoveModule(module_);
    host::VirtualInput::Reset();
  }
  void Seconds(float s) { engine_.Seconds(s, 0.02f); }

  TestVehicle v;
  CarUserControl* control = nullptr;
  testing_support::TestEngine engine_;

 private:
  host::VirtualInputModule module_;
};

TEST_F(CarUserControlTest, SteersWithTheHorizontalAxis) {
  host::Input::HoldAxis("Horizontal", -1.0f, 10.0f);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(v.car->CurrentSteerAngle(), -25.0f) << "full left after the axis has risen";
}

TEST_F(CarUserControlTest, VerticalAxisIsAcceleratorAboveZeroAndFootbrakeBelow) {
  host::Input::HoldAxis("Vertical", 1.0f, 2.0f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(v.car->AccelInput(), 1.0f);
  EXPECT_FLOAT_EQ(v.car->BrakeInput(), 0.0f);
  host::Input::HoldAxis("Vertical", -1.0f, 2.0f);
  // At 3 per second the swing from 1 to -1 takes about 0.67 s, so this wait is longer than the
  // first, which only had to cover a rise from 0 to 1.
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(v.car->AccelInput(), 0.0f);
  EXPECT_FLOAT_EQ(v.car->BrakeInput(), 1.0f);
}

TEST_F(CarUserControlTest, ReadsTheSmoothedAxisNotTheRawKey) {
  host::Input::PressKey(host::Key::Up);
  engine_.Frames(2, 0.02f);
  EXPECT_GT(v.car->AccelInput(), 0.0f);
  // Two frames of 0.02 s at 3 per second give about 0.12, whereas the raw key would read 1 at
  // once.
  EXPECT_LT(v.car->AccelInput(), 0.2f) << "the axis rises at 3 per second";
  // Released by hand, since TearDown resets VirtualInput but does not touch the keys.
  host::Input::ReleaseKey(host::Key::Up);
}

TEST_F(CarUserControlTest, DisabledInputLeavesTheVehicleAlone) {
  // Disabled before the axis is held, so no accelerator value can reach the car first and linger.
  control->SetEnabled(false);
  host::Input::HoldAxis("Vertical", 1.0f, 5.0f);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(v.car->AccelInput(), 0.0f);
  EXPECT_LT(v.car->CurrentSpeed(), 0.1f);
}

TEST_F(CarUserControlTest, HoldingTheAcceleratorDrivesTheVehicleAway) {
  host::Input::HoldAxis("Vertical", 1.0f, 5.0f);
  Seconds(4.0f);
  EXPECT_GT(v.car->CurrentSpeed(), 20.0f);
}

}  // namespace

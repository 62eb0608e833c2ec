// Game controllers through SDL's virtual joystick: plugged in while running, the stick and
// triggers into the driving axes, buttons as the keys the game knows, unplugged again.

#include "host/platform/sdl_controllers.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "host/input/input.h"
#include "host/input/virtual_input.h"
#include "support/virtual_pad.h"

namespace {

using host::Input;
using host::Key;
using host::VirtualInput;

// Input and VirtualInput keep their state in statics shared by the whole process, so they are
// reset on both sides of each test; otherwise a held key or axis would leak into the next one.
class SdlControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    VirtualInput::Reset();
    ASSERT_TRUE(pad.controllers().available());
  }
  void TearDown() override {
    Input::Reset();
    VirtualInput::Reset();
  }
  // One frame as the window backend runs it: events, then input, then the driving axes.
  void Frame() {
    pad.Pump();
    Input::BeginFrame(1.0f / 60.0f);
    VirtualInput::Update(1.0f / 60.0f);
  }

  // A member, so each test has its own pad, built before SetUp and destroyed after TearDown.
  testing_support::VirtualPad pad;
};

// The count changes at once on plugging in and out, without a frame. The pad is unplugged with the
// stick held fully left: the next frame must bring the axis back to zero and not keep the last
// value.
TEST_F(SdlControllersTest, APadPluggedInWhileRunningIsOpenedAndUnpluggingClearsItsAxes) {
  EXPECT_EQ(pad.controllers().count(), 0);
  ASSERT_TRUE(pad.PlugIn());
  EXPECT_EQ(pad.controllers().count(), 1);
  pad.SetLeftStickX(-1.0f);
  Frame();
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), -1.0f);
  pad.Unplug();
  EXPECT_EQ(pad.controllers().count(), 0);
  Frame();
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
}

struct AxisCase {
  const char* what;
  float stickX, leftTrigger, rightTrigger;
  float horizontal, vertical;
};

// Shares the resets and the frame order of the plain fixture and adds the table's values.
class SdlControllerAxisTest : public SdlControllersTest, public ::testing::WithParamInterface<AxisCase> {};

// The stick is analogue: its value passes straight to the axis, past a small dead zone.
TEST_P(SdlControllerAxisTest, StickSteersAndTriggersAreThrottleAndBrake) {
  const AxisCase& c = GetParam();
  ASSERT_TRUE(pad.PlugIn());
  pad.SetLeftStickX(c.stickX);
  pad.SetTriggers(c.leftTrigger, c.rightTrigger);
  Frame();
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), c.horizontal, 0.01f) << c.what;
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), c.vertical, 0.01f) << c.what;
}

// Vertical is the right trigger minus the left, so both pressed give zero. Travel past the dead
// zone is stretched to the full range: a stick at 0.56 gives 0.5, as a dead zone of 0.12 would,
// (0.56 - 0.12) / 0.88 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Axes, SdlControllerAxisTest,
    ::testing::Values(AxisCase{"at rest", 0, 0, 0, 0, 0},
                      AxisCase{"inside the dead zone", 0.1f, 0.04f, 0.04f, 0, 0},
                      AxisCase{"half right, full throttle", 0.56f, 0, 1, 0.5f, 1},
                      AxisCase{"full left, full brake", -1, 1, 0, -1, -1},
                      AxisCase{"both triggers cancel", 0, 1, 1, 0, 0}));

struct ButtonCase {
  int button;
  Key key;
};

class SdlControllerButtonTest : public SdlControllersTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SdlControllerButtonTest, ButtonsArriveAsTheGamesKeys) {
  ASSERT_TRUE(pad.PlugIn());
  pad.SetButton(GetParam().button, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(GetParam().key)) << host::KeyName(GetParam().key);
  // Nothing changes on the pad before this frame, so it shows that a held button stays down
  // without new events.
  Frame();
  EXPECT_TRUE(Input::GetKey(GetParam().key));
  pad.SetButton(GetParam().button, false);
  Frame();
  // The release is visible in the first frame after the button goes up.
  EXPECT_TRUE(Input::GetKeyUp(GetParam().key));
}

// B and Start both arrive as Escape; the other buttons each have a key of their own.
INSTANTIATE_TEST_SUITE_P(Buttons, SdlControllerButtonTest,
                         ::testing::Values(ButtonCase{SDL_CONTROLLER_BUTTON_A, Key::Return},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_B, Key::Escape},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_START, Key::Escape},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_Y, Key::R},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}));

}  // namespace

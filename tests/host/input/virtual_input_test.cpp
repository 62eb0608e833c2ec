// The driving axes: every source at once, smoothed on unscaled time.

#include "host/input/virtual_input.h"

#include <gtest/gtest.h>

#include "host/input/input.h"

namespace {

using host::Input;
using host::Key;
using host::VirtualInput;
using Control = host::VirtualInput::Control;

class VirtualInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    VirtualInput::Reset();
  }
  void TearDown() override { SetUp(); }
  // One frame: the input layer applies what was fed, then the axes follow.
  void Frame(float seconds = 0.1f) {
    Input::BeginFrame(seconds);
    VirtualInput::Update(seconds);
  }
};

// Holds a key for `held` seconds in frames of 1/60 s, then lets go; returns the axis at the
// moment of release.
float HoldFor(Key key, const char* axis, float held, float frame = 1.0f / 60.0f) {
  Input::PressKey(key);
  float t = 0;
  for (; t + frame * 0.5f < held; t += frame) {
    Input::BeginFrame(frame);
    VirtualInput::Update(frame);
  }
  Input::ReleaseKey(key);
  return VirtualInput::GetAxis(axis);
}

struct RampCase {
  const char* what;
  Key key;
  const char* axis;
  float heldSeconds;
  float expected;  // the axis when the key is let go
};

class KeyboardRampTest : public VirtualInputTest, public ::testing::WithParamInterface<RampCase> {};

// Steering ramps at 1.5 per second and is eased at the centre (squared): a 0.1 s tap gives
// 0.0225, half a second 0.5625, and full lock comes after 2/3 s. The throttle ramps at 2.5/s.
TEST_P(KeyboardRampTest, ATapMovesTheAxisALittleAndHoldingMovesItFully) {
  const RampCase& c = GetParam();
  EXPECT_NEAR(HoldFor(c.key, c.axis, c.heldSeconds), c.expected, 2e-3f) << c.what;
  for (int i = 0; i < 30; ++i) Frame(1.0f / 60.0f);  // half a second after letting go
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis(c.axis), 0.0f) << c.what << ": back to centre";
}

INSTANTIATE_TEST_SUITE_P(
    Ramp, KeyboardRampTest,
    ::testing::Values(RampCase{"steer tap", Key::Right, "Horizontal", 0.1f, 0.0225f},
                      RampCase{"steer half second", Key::Left, "Horizontal", 0.5f, -0.5625f},
                      RampCase{"steer held", Key::D, "Horizontal", 2.0f, 1.0f},
                      RampCase{"throttle tap", Key::Up, "Vertical", 0.1f, 0.25f},
                      RampCase{"brake 0.3 s", Key::S, "Vertical", 0.3f, -0.75f},
                      RampCase{"throttle held", Key::W, "Vertical", 2.0f, 1.0f}));

TEST_F(VirtualInputTest, ReleasedSteeringReturnsToCentreAtTheReturnSpeed) {
  HoldFor(Key::Right, "Horizontal", 1.0f);
  Frame(0.125f);  // the ramp falls from 1 to 0.5 in 1/8 s: eased, 0.25
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), 0.25f, 1e-5f);
  Frame(0.125f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
}

TEST_F(VirtualInputTest, SensitivityScalesTheSteeringRamp) {
  VirtualInput::SetSteeringSensitivity(2.0f);
  EXPECT_NEAR(HoldFor(Key::Right, "Horizontal", 0.1f), 0.09f, 2e-3f) << "twice the speed: 0.3 squared";
  Frame(1.0f);
  VirtualInput::SetSteeringSensitivity(100.0f);
  EXPECT_FLOAT_EQ(VirtualInput::SteeringSensitivity(), VirtualInput::kMaxSensitivity);
  VirtualInput::Reset();
  EXPECT_FLOAT_EQ(VirtualInput::SteeringSensitivity(), 1.0f);
}

struct KeyCase {
  Key key;
  const char* axis;
  float direction;
};

class VirtualInputKeyTest : public VirtualInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(VirtualInputKeyTest, ArrowsAndLettersDriveTheirAxis) {
  Input::PressKey(GetParam().key);
  Frame(1.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis(GetParam().axis), GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(Keys, VirtualInputKeyTest,
                         ::testing::Values(KeyCase{Key::Left, "Horizontal", -1}, KeyCase{Key::A, "Horizontal", -1},
                                           KeyCase{Key::Right, "Horizontal", 1}, KeyCase{Key::D, "Horizontal", 1},
                                           KeyCase{Key::Up, "Vertical", 1}, KeyCase{Key::W, "Vertical", 1},
                                           KeyCase{Key::Down, "Vertical", -1}, KeyCase{Key::S, "Vertical", -1}));

TEST_F(VirtualInputTest, ReversingSnapsThroughZero) {
  Input::PressKey(Key::Right);
  Frame(1.0f);
  Input::ReleaseKey(Key::Right);
  Input::PressKey(Key::Left);
  Frame(0.2f);  // from 0, not from full right: 0.3 of ramp, eased 0.09
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), -0.09f, 1e-5f);
}

TEST_F(VirtualInputTest, OnScreenControlsCountLikeKeys) {
  VirtualInput::SetControlHeld(Control::Accelerate, true);
  VirtualInput::SetControlHeld(Control::SteerLeft, true);
  Frame(1.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 1.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), -1.0f);
  EXPECT_TRUE(VirtualInput::ControlHeld(Control::SteerLeft));
  VirtualInput::SetControlHeld(Control::SteerRight, true);  // both thumbs down: they cancel
  Frame(1.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
}

TEST_F(VirtualInputTest, ControllerSticksPassStraightThrough) {
  VirtualInput::SetControllerAxes(0.4f, -0.6f);
  Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.4f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), -0.6f);
}

TEST_F(VirtualInputTest, ScriptHoldsWinAndRampToo) {
  Input::PressKey(Key::Down);
  Input::HoldAxis("Vertical", 0.5f, 10.0f);
  Frame(0.1f);
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 0.25f, 1e-5f);
  Frame(1.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 0.5f);
}

TEST_F(VirtualInputTest, UnknownAxesReadZero) {
  Input::PressKey(Key::Up);
  Frame(1.0f);
  EXPECT_EQ(VirtualInput::GetAxis("Mouse X"), 0.0f);
}

}  // namespace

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

TEST_F(VirtualInputTest, KeysRiseAtTheSensitivityAndFallBackAtTheGravity) {
  Input::PressKey(Key::Up);
  Frame();
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 0.3f, 1e-5f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 1.0f);
  Input::ReleaseKey(Key::Up);
  Frame();
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 0.7f, 1e-5f);
  Frame(1.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);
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
  Frame();
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), -0.3f, 1e-5f);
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

TEST_F(VirtualInputTest, ControllerSticksGiveAnalogueTargets) {
  VirtualInput::SetControllerAxes(0.4f, -0.6f);
  Frame(1.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.4f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), -0.6f);
}

TEST_F(VirtualInputTest, ScriptHoldsWinAndAreSmoothedToo) {
  Input::PressKey(Key::Down);
  Input::HoldAxis("Vertical", 0.5f, 10.0f);
  Frame(0.1f);
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 0.3f, 1e-5f);
  Frame(1.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 0.5f);
}

TEST_F(VirtualInputTest, UnknownAxesReadZero) {
  Input::PressKey(Key::Up);
  Frame(1.0f);
  EXPECT_EQ(VirtualInput::GetAxis("Mouse X"), 0.0f);
}

}  // namespace

/*
 * Drives the on-screen steering and pedal areas with fingers and the mouse, and reads the result
 * from VirtualInput. Each touch or mouse change is followed by a frame, in which the controls work
 * out what is held. VirtualInput is global, so the fixture resets it on both sides of a test to
 * keep a held control from leaking into the next one.
 */
#include <gtest/gtest.h>

#include "host/input/virtual_input.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/touch_drive_controls.h"
#include "ui_fixture.h"

namespace host {
namespace {

using Control = VirtualInput::Control;

class TouchDriveControlsTest : public UiFixture {
 protected:
  TouchDriveControlsTest() {
    VirtualInput::Reset();
    // Boxes are anchored at the canvas's bottom-left corner, so the centres are plain canvas
    // positions. Left spans x 20 to 180 and Right 220 to 380, so no point lies in both.
    auto area = [&](const char* name, Vec2 centre) -> RectTransform* {
      SceneObject& box = MakeBox(scene, canvas, name, {0, 0}, centre, {160, 160});
      box.AddComponent<Image>();
      return box.GetComponent<RectTransform>();
    };
    controls.steerLeft = area("Left", {100, 100});
    controls.steerRight = area("Right", {300, 100});
    controls.brake = area("Brake", {980, 100});
    controls.accelerate = area("Accelerate", {1180, 100});
  }
  ~TouchDriveControlsTest() override { VirtualInput::Reset(); }

  TouchDriveControls& controls = MakeElement(scene, canvas, "Controls").AddComponent<TouchDriveControls>();
};

TEST_F(TouchDriveControlsTest, ASecondTouchSteersWhileTheFirstHoldsTheAccelerator) {
  Touch(0, TouchPhase::Began, {1180, 100});
  EXPECT_TRUE(VirtualInput::ControlHeld(Control::Accelerate));
  EXPECT_FALSE(VirtualInput::ControlHeld(Control::SteerLeft));

  Touch(1, TouchPhase::Began, {100, 100});
  EXPECT_TRUE(VirtualInput::ControlHeld(Control::Accelerate));
  EXPECT_TRUE(VirtualInput::ControlHeld(Control::SteerLeft));

  Touch(1, TouchPhase::Moved, {300, 110});  // the steering finger slides across
  EXPECT_FALSE(VirtualInput::ControlHeld(Control::SteerLeft));
  EXPECT_TRUE(VirtualInput::ControlHeld(Control::SteerRight));
  EXPECT_TRUE(VirtualInput::ControlHeld(Control::Accelerate));

  // Lifting one finger releases only what that finger held; the accelerator belongs to finger 0.
  Touch(1, TouchPhase::Ended, {300, 110});
  EXPECT_FALSE(VirtualInput::ControlHeld(Control::SteerRight));
  EXPECT_TRUE(VirtualInput::ControlHeld(Control::Accelerate));
  Touch(0, TouchPhase::Ended, {1180, 100});
  EXPECT_FALSE(VirtualInput::ControlHeld(Control::Accelerate));
}

TEST_F(TouchDriveControlsTest, TheHeldMouseButtonHoldsTheControlUnderThePointer) {
  Input::MoveMouse({980, 100});
  Input::SetMouseButton(0, true);
  host.Frames(1);
  EXPECT_TRUE(controls.held(Control::Brake));
  EXPECT_TRUE(VirtualInput::ControlHeld(Control::Brake));
  Input::SetMouseButton(0, false);
  host.Frames(1);
  EXPECT_FALSE(VirtualInput::ControlHeld(Control::Brake));
}

// No Ended event is sent here: the release has to come from the controls being hidden while the
// finger is still down.
TEST_F(TouchDriveControlsTest, HidingTheControlsReleasesThem) {
  Touch(0, TouchPhase::Began, {1180, 100});
  controls.gameObject().SetActive(false);
  host.Frames(1);
  EXPECT_FALSE(VirtualInput::ControlHeld(Control::Accelerate));
}

}  // namespace
}  // namespace host

/*
 * Sends simulated touches and mouse input through whole frames and checks whether the button under
 * the pointer gets the click. The topmost raycast target takes a press, and a click follows when
 * the release lands on the same button while it can still be clicked. The fixture holds one
 * centred button and a counter bound to it, so a test can send input and then read clicks.
 * Stacking order, several fingers, tinting, undrawn frames and modal overlays are covered as well.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

#include "host/core/frame_output.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_overlay.h"
#include "ui_fixture.h"

namespace host {
namespace {

// Middle of a 1280 x 720 screen.
constexpr Vec2 kCentre{640, 360};

class EventSystemTest : public UiFixture {
 protected:
  // A 200 x 100 button centred on the screen that counts its clicks.
  Button& button = MakeButton(scene, canvas, "Play", {0.5f, 0.5f}, {0, 0}, {200, 100}, "PLAY");
  int clicks = 0;
  // The base fixture is complete before these members are set up, so the button's initializer may
  // use scene and canvas.
  EventSystemTest() { button.onClick.AddListener([this] { ++clicks; }, "count"); }
};

TEST_F(EventSystemTest, ATouchClicksWhenItEndsOverTheButtonItBeganOn) {
  Touch(0, TouchPhase::Began, kCentre);
  EXPECT_TRUE(button.pressed());
  EXPECT_EQ(clicks, 0);  // a press alone does nothing
  // The button spans x 540 to 740 and y 310 to 410, so the finger, now at {690, 380}, is still
  // over it.
  Touch(0, TouchPhase::Moved, kCentre + Vec2{50, 20});
  EXPECT_EQ(clicks, 0);
  Touch(0, TouchPhase::Ended, kCentre + Vec2{50, 20});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.pressed());
}

TEST_F(EventSystemTest, ATapBeganAndEndedWithinOneFrameStillClicksOnce) {
  // Both events arrive before any frame runs, so the end has to be held back a frame or the button
  // would never be seen pressed.
  Input::TouchEvent(3, TouchPhase::Began, kCentre);
  Input::TouchEvent(3, TouchPhase::Ended, kCentre);
  host.Frames(1);  // the press is seen first...
  EXPECT_TRUE(button.pressed());
  EXPECT_EQ(clicks, 0);
  host.Frames(2);  // ...and its end one frame later
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheMouseClicksOnReleaseToo) {
  MouseClick(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SlidingOffOrCancellingDoesNotClick) {
  // Each attempt uses its own finger id and breaks one condition: the first releases off the
  // button, the second is cancelled over it, the third starts off it.
  Touch(0, TouchPhase::Began, kCentre);
  Touch(0, TouchPhase::Ended, {50, 50});
  Touch(1, TouchPhase::Began, kCentre);
  Touch(1, TouchPhase::Canceled, kCentre);
  Touch(2, TouchPhase::Began, {50, 50});  // began elsewhere, ended over the button
  Touch(2, TouchPhase::Ended, kCentre);
  EXPECT_EQ(clicks, 0);
}

struct BlockedCase {
  const char* name;
  // Puts the button into a state in which it must ignore presses; runs before any input is sent.
  std::function<void(Button&)> spoil;
};

// Test names show the case, not its bytes.
void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.name; }

class UnclickableButtonTest : public EventSystemTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(UnclickableButtonTest, PressingItDoesNothing) {
  GetParam().spoil(button);
  host.Frames(1);
  Tap(kCentre);
  MouseClick(kCentre);
  // The listener's counter and the button's own count are checked separately, so a click
  // registered without running the listener would show too.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.clickCount(), 0);
}

// The closing lambda makes the case name the test's suffix, so names must be unique and use only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, UnclickableButtonTest,
    ::testing::Values(BlockedCase{"NotInteractable", [](Button& b) { b.interactable = false; }},
                      BlockedCase{"ComponentDisabled", [](Button& b) { b.SetEnabled(false); }},
                      BlockedCase{"ObjectHidden", [](Button& b) { b.gameObject().SetActive(false); }},
                      BlockedCase{"ParentHidden",
                                  [](Button& b) { b.transform().parent()->gameObject().SetActive(false); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(EventSystemTest, AButtonMadeNonInteractableWhileHeldDoesNotClick) {
  Touch(0, TouchPhase::Began, kCentre);
  // The press was already accepted, so the release has to check the state again.
  button.interactable = false;
  Touch(0, TouchPhase::Ended, kCentre);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, APanelDrawnOverTheButtonTakesThePress) {
  MakePanel(scene, canvas, "Modal", {0, 0, 0, 0.5f});  // later sibling: on top
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, LabelsAndNonTargetImagesLetThePressThrough) {
  // At 300 x 300 the text covers the whole button, and as later siblings both elements lie above
  // it.
  MakeText(scene, canvas, "Caption", {0.5f, 0.5f}, {0, 0}, {300, 300}, "over the button");
  MakePanel(scene, canvas, "Tint", {1, 0, 0, 0.2f}).raycastTarget = false;
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AHigherSortingOrderCanvasIsOnTopWhateverItsCreationOrder) {
  // 5 beats the 0 given to Lower, so the backdrop stays underneath although it is made last.
  canvas.GetComponent<Canvas>()->sortingOrder = 5;
  SceneObject& lower = MakeCanvas(scene, "Lower", 0);
  MakePanel(scene, lower, "Backdrop", {0, 0, 0, 1});  // created later, drawn below
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SeveralFingersPressDifferentButtonsAtOnce) {
  Button& other = MakeButton(scene, canvas, "Other", {0, 0}, {100, 100}, {120, 120}, "B");
  int otherClicks = 0;
  other.onClick.AddListener([&] { ++otherClicks; });
  Touch(0, TouchPhase::Began, kCentre);  // held throughout
  // Finger 1 presses and releases while finger 0 stays down. The pressed button is tracked per
  // finger, so this release must not end or click the other hold.
  Tap({100, 100}, 1);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button.pressed());
  Touch(0, TouchPhase::Ended, kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheStateColourTintsTheButtonFace) {
  auto* face = button.gameObject().GetComponent<Image>();
  Touch(0, TouchPhase::Began, kCentre);
  EXPECT_EQ(face->tint, button.colors.pressedColor);
  Touch(0, TouchPhase::Ended, kCentre);
  EXPECT_EQ(face->tint, button.colors.normalColor);
  button.interactable = false;
  // No input arrives here; a frame has to pass for the face to take the disabled colour.
  host.Frames(1);
  EXPECT_EQ(face->tint, button.colors.disabledColor);
}

// With no frames drawn the pointer's hover (which only tints the face) is not worked out, but
// presses and clicks are.
TEST_F(EventSystemTest, AnUndrawnRunSkipsHoverButStillClicks) {
  // The drawn flag is static and outlives the test, so a destructor restores it however the body
  // ends.
  struct RestoreDrawn {
    ~RestoreDrawn() { FrameOutput::SetDrawn(true); }
  } restore;
  FrameOutput::SetDrawn(false);
  Input::MoveMouse(kCentre);
  host.Frames(1);
  EXPECT_FALSE(button.highlighted());
  MouseClick(kCentre);
  EXPECT_EQ(clicks, 1);
  FrameOutput::SetDrawn(true);
  host.Frames(1);
  EXPECT_TRUE(button.highlighted());
}

// A stand-in for a full-screen ad.
class CoverAll final : public UiOverlay {
 public:
  void Paint(UiDrawList&) const override {}
  // Claims the pointer at any position. Only calls flagged as a press are counted, so a whole Tap
  // adds 1.
  bool HandlePointer(Vec2, bool pressed) override {
    presses += pressed ? 1 : 0;
    return true;
  }
  bool IsModal() const override { return true; }
  int presses = 0;
};

TEST_F(EventSystemTest, AModalOverlayKeepsPressesAwayFromTheScene) {
  CoverAll cover;
  UiOverlays::Add(&cover);
  Tap(kCentre);
  // UiOverlays was given the address of a local, so it must be removed before cover goes out of
  // scope. The second Tap shows that the blocking ends with it.
  UiOverlays::Remove(&cover);
  EXPECT_EQ(cover.presses, 1);
  EXPECT_EQ(clicks, 0);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace host

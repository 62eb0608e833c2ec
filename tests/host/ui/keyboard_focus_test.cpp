// The keyboard focus on a small screen of buttons: which one an arrow goes to, what Enter and
// Escape press, what a modal shade hides, and which keys reach the game.

#include "host/ui/keyboard_focus.h"

#include <gtest/gtest.h>

#include "host/ui/button.h"
#include "host/ui/image.h"
#include "ui_fixture.h"

namespace host {
namespace {

// Three buttons in a row across the middle, a fourth below the middle one, a back button in the
// bottom-left corner:
//        [Left]   [Middle]   [Right]
//                 [Below]
//   [Back]
class KeyboardFocusTest : public UiFixture {
 protected:
  Button& Add(const char* name, Vec2 at, Vec2 size = {160, 80}) {
    return MakeButton(scene, canvas, name, {0.5f, 0.5f}, at, size, name);
  }
  void Key(host::Key key) {
    Input::TapKey(key);
    host.Frames(1);
  }
  std::string Focused() {
    return ui.focus().visible() ? ui.focus().focused()->gameObject().name() : std::string("none");
  }

  Button& left = Add("Left", {-300, 100});
  Button& middle = Add("Middle", {0, 100}, {200, 100});
  Button& right = Add("Right", {300, 100});
  Button& below = Add("Below", {40, -100});
  Button& back = Add("Back", {-500, -300});
};

TEST_F(KeyboardFocusTest, TheFirstArrowShowsTheFocusAndTheNextOnesMoveIt) {
  back.cancel = true;
  EXPECT_EQ(Focused(), "none");
  Key(Key::Right);
  EXPECT_EQ(Focused(), "Middle") << "the largest button comes first";
  struct Step {
    host::Key key;
    const char* to;
  };
  for (const Step& step : {Step{Key::Right, "Right"}, Step{Key::Right, "Right"}, Step{Key::Left, "Middle"},
                           Step{Key::Down, "Below"}, Step{Key::Up, "Middle"}, Step{Key::Left, "Left"},
                           Step{Key::Down, "Back"}}) {
    Key(step.key);
    EXPECT_EQ(Focused(), step.to) << KeyName(step.key);
  }
  EXPECT_FALSE(Input::GetKeyDown(Key::Down)) << "a key the focus used does not reach the game";
}

TEST_F(KeyboardFocusTest, EnterPressesTheFocusedButtonAndEscapeTheCancelButton) {
  back.cancel = true;
  Key(Key::Return);
  EXPECT_EQ(middle.clickCount(), 0) << "the first Enter only shows the focus";
  Key(Key::Return);
  EXPECT_EQ(middle.clickCount(), 1);
  Key(Key::Escape);
  EXPECT_EQ(back.clickCount(), 1);
  back.cancel = false;
  Input::TapKey(Key::Escape);
  host.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "with no cancel button on screen Escape goes on to the game";
  right.submit = true;
  ui.focus().HandlePointer({0, 0}, true);  // the pointer is used: the ring goes
  Key(Key::Return);
  EXPECT_EQ(right.clickCount(), 1) << "with no focus shown, Enter presses the submit button";
}

TEST_F(KeyboardFocusTest, AModalShadeAndHudButtonsAreOutOfReach) {
  middle.navigable = false;
  below.interactable = false;
  Key(Key::Down);
  EXPECT_EQ(Focused(), "Left") << "equal sizes: the first one; not the HUD button, not the greyed one";
  SceneObject& panel = MakePanel(scene, canvas, "Shade", {0, 0, 0, 0.5f}).gameObject();  // covers the canvas
  Button& ok = MakeButton(scene, panel, "Ok", {0.5f, 0.5f}, {0, -300}, {160, 80}, "OK");
  Key(Key::Left);
  EXPECT_EQ(Focused(), "Ok") << "focus jumps into the panel on top";
  for (host::Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) {
    Key(key);
    EXPECT_EQ(Focused(), "Ok") << "nothing under the shade can be reached";
  }
  EXPECT_EQ(KeyboardFocus::Reachable(scene).size(), 1u);
  (void)ok;
}

}  // namespace
}  // namespace host

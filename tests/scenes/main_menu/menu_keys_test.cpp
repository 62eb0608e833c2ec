// The whole "Main Menu" without a pointer: the keyboard's arrows, Enter and Escape, and a game
// controller (SDL's virtual joystick) with its D-pad, A and B, from the name prompt to the
// vehicle panel and the quit prompt.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "host/audio/audio_system.h"
#include "host/input/input.h"
#include "host/platform/platform.h"
#include "host/ui/button.h"
#include "host/ui/input_field.h"
#include "host/ui/ui_modules.h"
#include "progress/keys.h"
#include "race/game_manager.h"
#include "scenes/main_menu/main_menu_scene.h"
#include "support/test_engine.h"
#include "support/virtual_pad.h"

namespace {

// Path prefix for the lookups. Shown adds it to its argument, while direct FindByPath calls in the
// tests have to join it themselves.
const std::string kCanvas = "MenuCanvas/";

class MenuKeysTest : public ::testing::Test {
 protected:
  // The mode and the audio backend are static state, so they are set again for each test. The UI
  // module joins the engine here, before Open loads a scene.
  MenuKeysTest() {
    race::GameManager::SetModeFreeRide();
    host::AudioSystem::SetBackend(nullptr);
    engine.engine().AddModule(ui);
  }
  ~MenuKeysTest() override { engine.engine().RemoveModule(ui); }

  // The flag goes into the store before the scene is built. With named false the name prompt is
  // expected on top; with true the tests go straight to the mode screen.
  void Open(bool named) {
    if (named) engine.store().SetInt(progress::kAskName, 1);
    engine.Load("Main Menu", [](host::Scene& scene) { scenes::BuildMainMenuScene(scene); });
    engine.Frames(2);
  }
  // A tap alone changes nothing the tests can see. The frames after it let the UI module read the
  // key and the scene act on it.
  void Key(host::Key key) {
    host::Input::TapKey(key);
    engine.Frames(2);
  }
  // Gives false for a path that does not exist as well as for an object that is inactive or sits
  // under an inactive parent, so only a true result proves the object is there.
  bool Shown(const std::string& path) {
    host::SceneObject* object = engine.scene().FindByPath(kCanvas + path);
    return object && object->activeInHierarchy();
  }
  // An empty string means the focus is hidden or on nothing. A selectable may hold the focus while
  // it is not yet visible, which is why the tests press an arrow before they read a name.
  std::string Focused() {
    host::Selectable* s = ui.focus().focused();
    return ui.focus().visible() && s ? s->gameObject().name() : "";
  }

  // Declared before the engine, so it is destroyed after it. The fixture's destructor body runs
  // before either member goes, so RemoveModule still has both.
  host::UiEventModule ui;
  testing_support::TestEngine engine;
};

TEST_F(MenuKeysTest, ANewPlayerTypesTheirNameAndEnterSavesIt) {
  Open(false);
  ASSERT_TRUE(Shown("NameInputPanel"));
  Key(host::Key::Down);
  EXPECT_EQ(Focused(), "NameField") << "focus starts in the prompt's text field, not under its shade";
  ASSERT_NE(host::InputField::focused(), nullptr) << "and typing goes there at once";
  host::Input::TypeText("Dusty");
  engine.Frames(1);
  Key(host::Key::Return);
  // "Player" is only the fallback for a missing key, so a name that was not saved would read as
  // "Player" and fail here.
  EXPECT_EQ(engine.store().GetString(progress::kName, "Player"), "Dusty");
  EXPECT_FALSE(Shown("NameInputPanel"));
}

TEST_F(MenuKeysTest, ArrowsMoveTheFocusEnterPressesAndEscapeGoesBack) {
  Open(true);
  Key(host::Key::Down);  // the first arrow shows where the focus is
  EXPECT_EQ(Focused(), "Next") << "the screen's main action";
  Key(host::Key::Up);
  // Which control lies above is left open. The checks need only that the focus moved off Next,
  // landed on something and can return.
  const std::string above = Focused();
  EXPECT_NE(above, "Next");
  EXPECT_FALSE(above.empty());
  Key(host::Key::Down);
  EXPECT_EQ(Focused(), "Next") << "back down where it came from";
  Key(host::Key::Return);
  EXPECT_TRUE(Shown("VehiclePanel"));
  EXPECT_FALSE(Shown("ModePanel"));
  Key(host::Key::Escape);
  EXPECT_TRUE(Shown("ModePanel")) << "Escape pressed the vehicle panel's back button";
  EXPECT_FALSE(Shown("QuitPrompt")) << "and went no further";
}

TEST_F(MenuKeysTest, QuittingAsksFirstAndEnterOrEscapeAnswer) {
  Open(true);
  Key(host::Key::Escape);
  ASSERT_TRUE(Shown("QuitPrompt")) << "Escape on the first screen asks to quit";
  Key(host::Key::Escape);
  EXPECT_FALSE(Shown("QuitPrompt"));
  EXPECT_FALSE(host::Platform::QuitRequested()) << "Escape stays";
  engine.scene().FindByPath(kCanvas + "TopBar/Quit")->GetComponent<host::Button>()->Click();
  engine.Frames(1);
  ASSERT_TRUE(Shown("QuitPrompt")) << "the × asks too";
  EXPECT_FALSE(host::Platform::QuitRequested());
  Key(host::Key::Return);
  EXPECT_TRUE(host::Platform::QuitRequested()) << "Enter confirms";
}

// B takes the part of Escape: from the vehicle panel it goes back to the modes, there it opens the
// quit prompt, and a third press closes that prompt.
TEST_F(MenuKeysTest, AControllerMovesThroughTheMenuWithItsDPadAAndB) {
  testing_support::VirtualPad pad;
  testing_support::VirtualPadModule padModule(pad);
  engine.engine().AddModule(padModule);
  ASSERT_TRUE(pad.PlugIn());
  Open(true);
  // The button is down for one frame and up for the next, so each call is a press of its own.
  // Without the release, the B presses in a row below would look like one long hold.
  const auto press = [&](int button) {
    pad.SetButton(button, true);
    engine.Frames(1);
    pad.SetButton(button, false);
    engine.Frames(1);
  };
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Focused(), "Next");
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(Shown("VehiclePanel"));
  press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(Shown("ModePanel"));
  press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(Shown("QuitPrompt"));
  press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(Shown("QuitPrompt"));
  // The module is a local of this test while the engine belongs to the fixture and lives longer,
  // so it is taken out before the closing brace destroys it.
  engine.engine().RemoveModule(padModule);
}

TEST_F(MenuKeysTest, ThePaintTheBikeWearsIsRinged) {
  // The stored paint number counts from 0 and the object names from 1, so a stored 1 is expected
  // to ring Paint2. Both keys are written before Open because the scene is built from the store.
  engine.store().SetInt(progress::kCar1Material, 1);
  engine.store().SetInt(progress::kMaterial2Car1, 1);
  Open(true);
  engine.scene().FindByPath(kCanvas + "ModePanel/Next")->GetComponent<host::Button>()->Click();
  engine.Frames(2);
  const std::string row = "VehiclePanel/Vehicle1Paints/PaintRow/";
  EXPECT_TRUE(Shown(row + "Paint2Selected"));
  EXPECT_FALSE(Shown(row + "Paint1Selected"));
  engine.scene().FindByPath(kCanvas + row + "Paint1")->GetComponent<host::Button>()->Click();
  engine.Frames(2);
  EXPECT_TRUE(Shown(row + "Paint1Selected")) << "choosing paint 1 moves the ring";
  EXPECT_FALSE(Shown(row + "Paint2Selected"));
}

}  // namespace

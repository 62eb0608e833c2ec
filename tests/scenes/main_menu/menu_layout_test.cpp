// The main menu's two screens on every landscape shape from 4:3 to 21:9: everything on the
// screen and nothing over anything else.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/audio/audio_system.h"
#include "host/input/input.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "progress/keys.h"
#include "scenes/main_menu/main_menu_scene.h"
#include "support/layout_check.h"
#include "support/test_engine.h"

namespace {

// Loads the menu once for each test and then resizes the screen under the living scene, so the
// layout has to follow a change of size and not just start out right.
class MenuLayoutTest : public ::testing::Test {
 protected:
  // The stored flag keeps the name prompt from coming up over the screens being measured.
  MenuLayoutTest() {
    host::AudioSystem::SetBackend(nullptr);
    engine.store().SetInt(progress::kAskName, 1);
    engine.Load("Main Menu", [](host::Scene& scene) { scenes::BuildMainMenuScene(scene); });
    engine.Frames(2);
  }
  // The screen size is static and outlasts the fixture, so it is put back for the tests that run
  // afterwards.
  ~MenuLayoutTest() override { host::Input::SetScreenSize(1280, 720); }

  // Every shown element of `paths` is on the screen and clear of every other.
  void ExpectApart(const std::vector<std::string>& paths, const char* screen) {
    // The shapes run from 1024x768, a ratio of 1.33, to 2560x1080, about 2.37. Only the first pair
    // spells out its type; the braces after it follow suit.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1920, 1080}, {2340, 1080}, {2560, 1080}}) {
      host::Input::SetScreenSize(width, height);
      // The frame lets the canvas lay itself out for the new size before any rectangle is read.
      engine.Frames(1);
      testing_support::NamedRects shown;
      for (const std::string& path : paths) {
        host::SceneObject* object = engine.scene().FindByPath("MenuCanvas/" + path);
        // A path that finds nothing ends the whole helper, while an element that exists but is
        // hidden is merely left out of the comparison.
        ASSERT_NE(object, nullptr) << path;
        if (object->activeInHierarchy()) shown.emplace_back(path, host::ElementRect(*object));
      }
      testing_support::ExpectOnScreenAndApart(shown, host::Canvas::CurrentSize(),
                                              std::string(screen) + " at " + std::to_string(width) + "x" + std::to_string(height));
    }
  }

  testing_support::TestEngine engine;
};

// Both screens keep the top bar, so each test copies this list and adds its own panel's paths to
// the copy.
const std::vector<std::string> kTopBar{"TopBar/TimedChest", "TopBar/Title", "TopBar/Coins", "TopBar/Daily",
                                       "TopBar/Settings",   "TopBar/Rate",  "TopBar/Quit"};

TEST_F(MenuLayoutTest, TheModeScreenFitsEveryShape) {
  std::vector<std::string> paths = kTopBar;
  paths.insert(paths.end(), {"ModePanel/Card", "ModePanel/Next"});
  ExpectApart(paths, "modes");
}

TEST_F(MenuLayoutTest, TheVehicleScreenFitsEveryShape) {
  // The vehicle panel is reached through the mode screen's own button, and the frames after the
  // click let the switch finish before anything is measured.
  engine.scene().FindByPath("MenuCanvas/ModePanel/Next")->GetComponent<host::Button>()->Click();
  engine.Frames(2);
  std::vector<std::string> paths = kTopBar;
  paths.insert(paths.end(), {"VehiclePanel/Vehicle1Upgrades", "VehiclePanel/Back", "VehiclePanel/Vehicle1Play/PlayButton",
                             "VehiclePanel/PreviousVehicle", "VehiclePanel/NextVehicle"});
  ExpectApart(paths, "vehicle");
}

}  // namespace

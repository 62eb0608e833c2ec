// The race HUD of the real Level1 on every landscape shape from 4:3 to 21:9, for both hands and
// the largest controls: every element on the screen, none over another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/input/input.h"
#include "host/settings/settings.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "race/game_manager.h"
#include "scenes/level1/level1_scene.h"
#include "support/layout_check.h"
#include "support/test_engine.h"

namespace {

// Lays out the race HUD with the largest controls for one hand per parameter and checks it at
// several screen sizes. Setup changes the game mode, settings and screen state that outlive a
// test, so teardown puts them back. Within the test each size is set, one frame is run, and the
// element rectangles are collected and passed with the canvas size to the shared check.
struct Screen {
  int width, height;
};

class HudLayoutTest : public ::testing::TestWithParam<host::ControlsHand> {
 protected:
  void SetUp() override {
    // Mode and settings come before the load, so they are already in place while the scene is
    // built and started.
    race::GameManager::SetModeRace();
    host::PlayerSettings s;
    s.controlsHand = GetParam();
    s.controlsSize = host::kControlsSizeRange.max;
    host::Settings::Change(s);
    engine_.Load("Level1", scenes::BuildLevel1Scene);
    engine_.Seconds(20.0f);  // past the intro and the start: the racing HUD is up
  }
  void TearDown() override {
    host::Settings::Reset();
    race::GameManager::SetModeFreeRide();
    host::Input::SetScreenSize(1280, 720);
  }
  testing_support::NamedRects HudRects() {
    testing_support::NamedRects rects;
    for (const char* name : {"SpeedCluster", "SteerLeft", "SteerRight", "Brake", "Accelerate", "PauseButton",
                             "PositionPanel", "Distance"}) {
      host::SceneObject* object = engine_.scene().FindByName(name);
      EXPECT_NE(object, nullptr) << name;
      // A missing element fails by name above; an inactive one is only left out, and shows up in
      // the caller's count.
      if (object && object->activeInHierarchy()) rects.emplace_back(name, host::ElementRect(*object));
    }
    host::SceneObject* map = engine_.scene().FindByName("Minimap");
    // The map is measured by its parent's rectangle.
    if (map && map->transform().parent()) rects.emplace_back("Minimap", host::ElementRect(map->transform().parent()->gameObject()));
    return rects;
  }

  testing_support::TestEngine engine_;
};

TEST_P(HudLayoutTest, EveryElementIsOnScreenAndNoneCoversAnother) {
  for (const Screen screen : {Screen{1024, 768}, Screen{900, 700}, Screen{1280, 720}, Screen{2340, 1080},
                              Screen{2560, 1080}}) {
    host::Input::SetScreenSize(screen.width, screen.height);
    engine_.Frames(1);
    const auto rects = HudRects();
    // Eight named elements plus the minimap make nine, so a single hidden one fails here.
    EXPECT_GE(rects.size(), 9u);
    testing_support::ExpectOnScreenAndApart(rects, host::Canvas::CurrentSize(),
                                            "at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, HudLayoutTest, ::testing::Values(host::ControlsHand::Right, host::ControlsHand::Left));

}  // namespace

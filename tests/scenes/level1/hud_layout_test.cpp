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
#include "support/test_engine.h"

namespace {

struct Screen {
  int width, height;
};

bool Overlap(const host::UiRect& a, const host::UiRect& b) {
  constexpr float kTouching = 0.5f;  // edges that meet are fine
  return a.min.x < b.max.x - kTouching && b.min.x < a.max.x - kTouching && a.min.y < b.max.y - kTouching &&
         b.min.y < a.max.y - kTouching;
}

class HudLayoutTest : public ::testing::TestWithParam<host::ControlsHand> {
 protected:
  void SetUp() override {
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
  std::vector<std::pair<std::string, host::UiRect>> HudRects() {
    std::vector<std::pair<std::string, host::UiRect>> rects;
    for (const char* name : {"SpeedCluster", "SteerLeft", "SteerRight", "Brake", "Accelerate", "PauseButton",
                             "PositionPanel", "Distance"}) {
      host::SceneObject* object = engine_.scene().FindByName(name);
      EXPECT_NE(object, nullptr) << name;
      if (object && object->activeInHierarchy()) rects.emplace_back(name, host::ElementRect(*object));
    }
    host::SceneObject* map = engine_.scene().FindByName("Minimap");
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
    const host::Vec2 canvas = host::Canvas::CurrentSize();
    const auto rects = HudRects();
    EXPECT_GE(rects.size(), 9u);
    for (size_t i = 0; i < rects.size(); ++i) {
      const host::UiRect& r = rects[i].second;
      EXPECT_TRUE(r.min.x >= -0.5f && r.min.y >= -0.5f && r.max.x <= canvas.x + 0.5f && r.max.y <= canvas.y + 0.5f)
          << rects[i].first << " off the " << screen.width << "x" << screen.height << " screen";
      for (size_t j = i + 1; j < rects.size(); ++j) {
        EXPECT_FALSE(Overlap(r, rects[j].second))
            << rects[i].first << " covers " << rects[j].first << " at " << screen.width << "x" << screen.height;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, HudLayoutTest, ::testing::Values(host::ControlsHand::Right, host::ControlsHand::Left));

}  // namespace

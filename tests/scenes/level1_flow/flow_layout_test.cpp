// The level flow's overlays laid out on phone screens held in landscape: everything on screen,
// nothing overlapping, every control large enough for a thumb.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "flow_fixture.h"
#include "host/input/input.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "support/test_engine.h"

namespace {

constexpr float kThumb = 64;  // canvas units: the smallest comfortable touch target

struct Screen {
  int width, height;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// Shared edges count as inside, so a control flush with the border passes.
bool Inside(const host::UiRect& inner, const host::UiRect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// The comparisons are strict, so two rectangles that only touch don't overlap. With a from x 0 to
// 10 and b from 10 to 20, b.min.x < a.max.x is 10 < 10, which is false.
bool Overlap(const host::UiRect& a, const host::UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class FlowLayoutTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    host.Load("Level1", [this](host::Scene& scene) { level1_flow_test::BuildFlowLevel(scene, refs); });
    // The size is set after loading, and the frame that follows lets the canvas lay itself out for
    // it; rectangles read before that frame could belong to another size.
    host::Input::SetScreenSize(GetParam().width, GetParam().height);
    host.Frames(1);
  }
  host::UiRect RectAt(const char* path) {
    host::SceneObject* object = host.scene().FindByPath(path);
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value. A missing object fails the test and yields an empty rectangle.
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<host::RectTransform>()->WorldRect() : host::UiRect{};
  }

  testing_support::TestEngine host;
  scenes::Level1Refs refs;
};

TEST_P(FlowLayoutTest, TheHudCornersStayOnScreenAndApart) {
  // The canvas's own size and not the pixel size, because the rectangles and kThumb are in canvas
  // units.
  const host::UiRect screen{{0, 0}, host::Canvas::CurrentSize()};
  const host::UiRect pause = RectAt("HUD/PauseButton");
  const host::UiRect map = RectAt("HUD/PositionCamera");
  EXPECT_TRUE(Inside(pause, screen));
  EXPECT_TRUE(Inside(map, screen));
  EXPECT_TRUE(Inside(RectAt("HUD/Go"), screen));
  EXPECT_FALSE(Overlap(pause, map));
  EXPECT_GE(pause.max.x - pause.min.x, kThumb);
  EXPECT_GE(pause.max.y - pause.min.y, kThumb);
  EXPECT_NEAR(screen.max.x - pause.max.x, screen.max.y - pause.max.y, 0.01f);  // the same margin on both edges
  // The map sits in the top left corner, so its left margin is compared with its top margin; the
  // button above uses its right one.
  EXPECT_NEAR(map.min.x - screen.min.x, screen.max.y - map.max.y, 0.01f);
}

TEST_P(FlowLayoutTest, ThePauseCardHoldsThreeSeparateThumbSizedButtons) {
  const host::UiRect screen{{0, 0}, host::Canvas::CurrentSize()};
  const host::UiRect card = RectAt("PauseCanvas/PauseMenu/Card");
  EXPECT_TRUE(Inside(card, screen));
  const host::UiRect buttons[] = {RectAt("PauseCanvas/PauseMenu/Card/Resume"),
                                  RectAt("PauseCanvas/PauseMenu/Card/Restart"),
                                  RectAt("PauseCanvas/PauseMenu/Card/Exit")};
  for (const host::UiRect& b : buttons) {
    EXPECT_TRUE(Inside(b, card));
    EXPECT_GE(b.max.y - b.min.y, kThumb);
    EXPECT_FALSE(Overlap(b, RectAt("PauseCanvas/PauseMenu/Card/Title")));
  }
  EXPECT_FALSE(Overlap(buttons[0], buttons[1]));
  EXPECT_FALSE(Overlap(buttons[1], buttons[2]));
  // y grows upwards, so the lower edge of Resume must lie above the upper edge of Restart.
  EXPECT_GT(buttons[0].min.y, buttons[1].max.y);  // resume on top
}

INSTANTIATE_TEST_SUITE_P(Phones, FlowLayoutTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}, Screen{2400, 1080},
                                           Screen{1024, 768}, Screen{800, 480}),
                         [](const auto& screen) {
                           // Names each run by its size, such as 1280x720. gtest takes only
                           // letters, digits and underscores here, so the separator is an x.
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace

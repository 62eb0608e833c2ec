/*
 * Checks how anchors, pivot, offset and size turn into a rectangle in canvas units. The table
 * covers one element directly under the canvas, a second test covers nesting through an object
 * that has no rectangle of its own, and the last covers the canvas size that follows from the
 * screen. Expected numbers in the table assume a 1280 x 720 canvas with its origin at the bottom
 * left.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "host/core/scene.h"
#include "host/input/input.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui_builder.h"
#include "support/test_engine.h"

namespace host {
namespace {

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiRect expected;
};

// Test names show the case, not its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class RectTransformTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  testing_support::TestEngine host;
  Scene& scene = host.Load("Layout");
};

TEST_P(RectTransformTest, PlacesTheElementInsideAWholeCanvasParent) {
  const LayoutCase& c = GetParam();
  SceneObject& canvas = MakeCanvas(scene, "Canvas");
  RectTransform& rect = RectOf(MakeElement(scene, canvas, "Element"));
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.pivot = c.pivot;
  rect.anchoredPosition = c.anchoredPosition;
  rect.sizeDelta = c.sizeDelta;
  const UiRect r = rect.WorldRect();
  EXPECT_FLOAT_EQ(r.min.x, c.expected.min.x);
  EXPECT_FLOAT_EQ(r.min.y, c.expected.min.y);
  EXPECT_FLOAT_EQ(r.max.x, c.expected.max.x);
  EXPECT_FLOAT_EQ(r.max.y, c.expected.max.y);
}

// Where both anchors meet, sizeDelta is the size and the pivot lands on anchor plus
// anchoredPosition. MovedBox: (640, 360) + (100, -50) = (740, 310), less half of 200 x 80 gives a
// minimum of (640, 270). Where the anchors differ, sizeDelta is added to the span between them:
// TopStripStretchedAcross is 1280 + 0 wide and 60 high, hanging from y = 720.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RectTransformTest,
    ::testing::Values(
        LayoutCase{"CentredBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80}, {{540, 320}, {740, 400}}},
        LayoutCase{"MovedBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -50}, {200, 80}, {{640, 270}, {840, 350}}},
        LayoutCase{"TopRightCornerPivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {90, 90}, {{1180, 620}, {1270, 710}}},
        LayoutCase{"BottomLeftCornerPivot", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {{20, 30}, {120, 80}}},
        LayoutCase{"FillsParent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1280, 720}}},
        LayoutCase{"TopStripStretchedAcross", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {{0, 660}, {1280, 720}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RectTransformNesting, ChildrenLayOutInsideTheNearestParentRect) {
  testing_support::TestEngine host;
  Scene& scene = host.Load("Layout");
  SceneObject& canvas = MakeCanvas(scene, "Canvas");
  SceneObject& panel = MakeBox(scene, canvas, "Panel", {0, 0}, {200, 100}, {400, 200});  // 0..400 x 0..200
  // An object without a RectTransform in between passes the panel's rect through.
  SceneObject& group = scene.CreateObject("Group", &panel.transform());
  RectTransform& inner = RectOf(MakeElement(scene, group, "Inner"));
  // Stretch takes the insets from the lower-left and upper-right corners, so the maximum is (400 -
  // 30, 200 - 40) = (370, 160).
  inner.Stretch({10, 20}, {30, 40});
  const UiRect r = inner.WorldRect();
  EXPECT_FLOAT_EQ(r.min.x, 10);
  EXPECT_FLOAT_EQ(r.min.y, 20);
  EXPECT_FLOAT_EQ(r.max.x, 370);
  EXPECT_FLOAT_EQ(r.max.y, 160);
}

// The canvas stays 720 high and its width follows the screen: 2400 x 1080 gives 720 * 2400 / 1080
// = 1600. Screen points scale by the same 2/3, which takes (1200, 540) to (800, 360).
TEST(CanvasSize, MatchesTheScreenHeightAndFollowsItsAspect) {
  // The screen size is shared static state, so the test resets it before and after to stay
  // independent of its neighbours.
  Input::Reset();
  Input::SetScreenSize(1920, 1080);
  EXPECT_FLOAT_EQ(Canvas::CurrentSize().x, 1280);
  EXPECT_FLOAT_EQ(Canvas::CurrentSize().y, 720);
  Input::SetScreenSize(2400, 1080);  // a tall phone held sideways: a wider canvas
  EXPECT_FLOAT_EQ(Canvas::CurrentSize().x, 1600);
  EXPECT_FLOAT_EQ(Canvas::CurrentSize().y, 720);
  const Vec2 p = Canvas::ScreenToCanvas({1200, 540});
  EXPECT_FLOAT_EQ(p.x, 800);
  EXPECT_FLOAT_EQ(p.y, 360);
  Input::Reset();
}

}  // namespace
}  // namespace host

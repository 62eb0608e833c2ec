/*
 * Tests a view whose pitch and yaw follow from where the pointer is on the screen. The offset from
 * the centre, as a fraction of half the screen, is scaled by an amount in degrees and becomes a
 * world rotation, so nothing accumulates between frames. The fixture starts from a turned parent
 * and a tilted view, and its helper sets screen and pointer before running the frame that reads
 * them.
 */
#include "presentation/mouse_pan.h"

#include <gtest/gtest.h>

#include <ostream>

#include "described_fields.h"
#include "host/input/input.h"
#include "pose_expectations.h"
#include "support/test_engine.h"

namespace presentation {
namespace {

using presentation_test::DegreesBetween;

class MousePanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Load("Pan", [this](host::Scene& scene) {
      host::Transform& mount = scene.CreateObject("Mount").transform();
      mount.SetRotation(host::math::Euler(0, 80, 0));  // the pan is absolute, whatever the parent
      view = &scene.CreateObject("View", &mount).transform();
      // This pitch, yaw and roll must be replaced completely; a relative pan would leave traces of
      // them in the result.
      view->SetLocalRotation(host::math::Euler(20, 10, 30));
      pan = &view->gameObject().AddComponent<MousePan>();
    });
  }
  void PointAt(int width, int height, host::Vec2 pointer) {
    host::Input::SetScreenSize(width, height);
    host::Input::MoveMouse(pointer);
    host.Frames(1);
  }

  testing_support::TestEngine host;
  host::Transform* view = nullptr;
  MousePan* pan = nullptr;
};

// The names cross over: x and xPan come from the vertical offset, y and yPan from the horizontal
// one. x and y are unsigned fractions from 0 to 1, while the pans are signed degrees. At height
// 720, a pointer at 180 is 180 / 360 = 0.5 below the centre, so xPan is -2.5.
struct Pointer {
  int width, height;
  host::Vec2 position;
  float x, xPan, y, yPan;
};

void PrintTo(const Pointer& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " at " << c.position.x << " " << c.position.y;
}

class MousePanPointerTest : public MousePanTest, public ::testing::WithParamInterface<Pointer> {};

TEST_P(MousePanPointerTest, OffsetFromTheCentreSetsAnAbsolutePitchAndYaw) {
  const Pointer c = GetParam();
  PointAt(c.width, c.height, c.position);
  EXPECT_FLOAT_EQ(pan->x, c.x);
  EXPECT_FLOAT_EQ(pan->xPan, c.xPan);
  EXPECT_FLOAT_EQ(pan->y, c.y);
  EXPECT_FLOAT_EQ(pan->yPan, c.yPan);
  EXPECT_LT(DegreesBetween(view->rotation(), host::math::Euler(c.xPan, c.yPan, 0)), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MousePanPointerTest,
    ::testing::Values(Pointer{1280, 720, {640, 360}, 0, 0, 0, 0},              // centre: no turn
                      Pointer{1280, 720, {960, 540}, 0.5f, 2.5f, 0.5f, 2.5f},  // halfway to the top-right
                      Pointer{1280, 720, {320, 180}, 0.5f, -2.5f, 0.5f, -2.5f},
                      Pointer{1280, 720, {1280, 0}, 1, -5, 1, 5},              // bottom-right corner
                      Pointer{1280, 720, {-500, 4000}, 1, 5, 1, -5},           // outside: never past amount
                      Pointer{1920, 1081, {960, 1080}, 1, 5, 0, 0},            // hh = 540 on an odd height
                      Pointer{1921, 1081, {960, 0}, 1, -5, 0, 0}));            // hw = 960 on an odd width

TEST_F(MousePanTest, APointerAboveTheCentreTiltsTheViewDownAndRightOfItTurnsRight) {
  // Pitch is (600 - 360) / 360 * 5 = 3.3 degrees and yaw (1000 - 640) / 640 * 5 = 2.8. A positive
  // pitch looks down here.
  PointAt(1280, 720, {1000, 600});
  const host::Vec3 forward = view->forward();
  EXPECT_LT(forward.y, 0.0f);
  EXPECT_GT(forward.x, 0.0f);
}

TEST_F(MousePanTest, ALargerAmountScalesTheTurn) {
  pan->amount = 12;
  PointAt(1280, 720, {1280, 720});
  EXPECT_FLOAT_EQ(pan->xPan, 12.0f);
  EXPECT_FLOAT_EQ(pan->yPan, 12.0f);
}

TEST_F(MousePanTest, DescribesAllItsFields) {
  PointAt(1280, 720, {960, 360});
  const auto fields = presentation_test::DescribedFields(host.scene(), "Mount/View", "MousePan");
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields.at("amount"), 5.0);
  EXPECT_EQ(fields.at("x"), 0.0);
  EXPECT_EQ(fields.at("xPan"), 0.0);
  EXPECT_EQ(fields.at("y"), 0.5);
  EXPECT_EQ(fields.at("yPan"), 2.5);
}

}  // namespace
}  // namespace presentation

#include "presentation/mouse_look_custom.h"

#include <gtest/gtest.h>

#include <ostream>

#include "described_fields.h"
#include "host/input/input.h"
#include "host/physics/rigidbody.h"
#include "pose_expectations.h"
#include "support/test_engine.h"
#include "support/listed_fields.h"

namespace presentation {
namespace {

using presentation_test::DegreesBetween;
using Axes = MouseLookCustom::RotationAxes;

struct Clamped {
  float angle, min, max, result;
};

void PrintTo(const Clamped& c, std::ostream* os) { *os << "angle " << c.angle << " in " << c.min << " to " << c.max; }

class ClampAngleTest : public ::testing::TestWithParam<Clamped> {};

// A value beyond a full turn moves by 360 once, and the limits apply afterwards. So -725 becomes
// -365 and is clamped to -360, not reduced to -5 as a complete wrap would do.
TEST_P(ClampAngleTest, WrapsAtMostOnceThenClamps) {
  const Clamped c = GetParam();
  EXPECT_FLOAT_EQ(MouseLookCustom::ClampAngle(c.angle, c.min, c.max), c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampAngleTest,
                         ::testing::Values(Clamped{-725, -360, 360, -360},  // -365 after one wrap, then clamped
                                           Clamped{365, -360, 360, 5},      // wraps down once
                                           Clamped{-365, -360, 360, -5},    // wraps up once
                                           Clamped{730, -360, 360, 360},    // 370 after one wrap, then clamped
                                           Clamped{360, -360, 360, 360},    // the limit itself does not wrap
                                           Clamped{100, -90, 90, 90},       // pitch stops at the limit
                                           Clamped{-30, -90, 90, -30}));

class MouseLookCustomTest : public ::testing::Test {
 protected:
  // The component takes its baseline from the eye at scene start, so the start rotation must be in
  // place before the first frame, and so must axes.
  void Load(Axes axes, const host::Quat& start = host::math::kIdentity) {
    host.Load("Look", [&](host::Scene& scene) {
      host::Transform& mount = scene.CreateObject("Mount").transform();
      mount.SetRotation(host::math::Euler(0, -50, 0));  // the look is local to the mount
      eye = &scene.CreateObject("Eye", &mount).transform();
      eye->SetLocalRotation(start);
      look = &eye->gameObject().AddComponent<MouseLookCustom>();
      look->axes = axes;
    });
  }
  // Pointer movement of the next frame, in the host axis units. A hold is counted down as the
  // frame begins, so one and a half frames leave it visible for exactly one.
  static constexpr float kOneFrame = 1.5f / 60.0f;
  // The tests count 5 degrees for each axis unit, so a movement of 4 turns the view by 20.
  static void Move(float mouseX, float mouseY) {
    host::Input::HoldAxis("Mouse X", mouseX, kOneFrame);
    host::Input::HoldAxis("Mouse Y", mouseY, kOneFrame);
  }

  testing_support::TestEngine host;
  host::Transform* eye = nullptr;
  MouseLookCustom* look = nullptr;
};

TEST_F(MouseLookCustomTest, YawAndPitchGoOnTopOfTheStartingOrientation) {
  const host::Quat start = host::math::Euler(0, 30, 0);
  Load(Axes::MouseXAndY, start);
  Move(4, 2);  // 20 degrees right, 10 up
  host.Frames(1);
  EXPECT_FLOAT_EQ(look->rotationX, 20.0f);
  EXPECT_FLOAT_EQ(look->rotationY, 10.0f);
  // The baseline is the eye's local rotation, without the mount's -50 degrees.
  EXPECT_LT(DegreesBetween(look->originalRotation, start), 1e-4f);
  // The order matters: yaw turns about the up axis of the starting orientation, then pitch about
  // the sideways axis that has already been yawed. The pitch axis is -X, so a positive angle
  // raises the view.
  const host::Quat expected = start * host::math::AngleAxis(20, host::math::kUp) *
                              host::math::AngleAxis(10, {-1, 0, 0});
  EXPECT_LT(DegreesBetween(eye->localRotation(), expected), 1e-3f);
  const host::Vec3 forward = eye->localRotation() * host::math::kForward;
  EXPECT_GT(forward.y, 0.0f);  // positive pitch looks up
  // The heading is 30 from the start plus 20 from the pointer; pitch does not alter it.
  EXPECT_NEAR(std::atan2(forward.x, forward.z) * host::math::kRad2Deg, 50.0f, 1e-3f);
}

TEST_F(MouseLookCustomTest, YawWrapsOncePastAFullTurnAndPitchStopsAtNinety) {
  Load(Axes::MouseXAndY);
  // Set before the first frame, which adds to it: 355 + 10 = 365 wraps to 5. Pitch goes from 0 to
  // 150 and is clamped to 90.
  look->rotationX = 355;
  Move(2, 30);  // +10 degrees of yaw, +150 of pitch
  host.Frames(1);
  EXPECT_FLOAT_EQ(look->rotationX, 5.0f);
  EXPECT_FLOAT_EQ(look->rotationY, 90.0f);
  // The mirror case carries on from the first frame: -355 - 10 = -365 wraps to -5, and pitch 90 -
  // 300 = -210 is clamped to -90.
  look->rotationX = -355;
  Move(-2, -60);
  host.Frames(1);
  EXPECT_FLOAT_EQ(look->rotationX, -5.0f);
  EXPECT_FLOAT_EQ(look->rotationY, -90.0f);
}

// Keeps stored and applied angles apart, because an axis that is switched off keeps its value but
// adds no turn.
struct SingleAxis {
  Axes axes;
  float yaw;    // rotationX after the frame
  float pitch;  // rotationY after the frame
  float appliedYaw;
  float appliedPitch;
};

void PrintTo(const SingleAxis& c, std::ostream* os) { *os << "axes " << static_cast<int>(c.axes); }

class MouseLookSingleAxisTest : public MouseLookCustomTest, public ::testing::WithParamInterface<SingleAxis> {};

TEST_P(MouseLookSingleAxisTest, ChangesAndAppliesOnlyItsAngle) {
  const SingleAxis c = GetParam();
  Load(c.axes);
  // Nonzero presets make both effects visible: with MouseX, yaw goes 7 + 10 = 17, while pitch
  // stays at 3 and is applied as 0.
  look->rotationX = 7;
  look->rotationY = 3;
  Move(2, 4);  // +10 yaw, +20 pitch where they apply
  host.Frames(1);
  EXPECT_FLOAT_EQ(look->rotationX, c.yaw);
  EXPECT_FLOAT_EQ(look->rotationY, c.pitch);
  const host::Quat expected = host::math::AngleAxis(c.appliedYaw, host::math::kUp) *
                              host::math::AngleAxis(c.appliedPitch, {-1, 0, 0});
  EXPECT_LT(DegreesBetween(eye->localRotation(), expected), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Axes, MouseLookSingleAxisTest,
                         ::testing::Values(SingleAxis{Axes::MouseX, 17, 3, 17, 0},
                                           SingleAxis{Axes::MouseY, 7, 23, 0, 23},
                                           SingleAxis{static_cast<Axes>(7), 7, 23, 0, 23}));  // unknown: pitch only

TEST_F(MouseLookCustomTest, FreezesTheRotationOfARigidBodyOnItsObjectOnceAtSceneStart) {
  Load(Axes::MouseXAndY);
  auto& body = eye->gameObject().AddComponent<host::Rigidbody>();
  // Without gravity the body does not fall during the frames below.
  body.useGravity = false;
  EXPECT_FALSE(body.freezeRotation);
  host.Frames(1);
  EXPECT_TRUE(body.freezeRotation);
  host.Frames(30);
  EXPECT_TRUE(body.freezeRotation);
}

TEST_F(MouseLookCustomTest, DescribesAllItsFields) {
  Load(Axes::MouseX);
  host.Frames(1);
  const auto fields = presentation_test::DescribedFields(host.scene(), "Mount/Eye", "MouseLookCustom");
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields.at("axes"), 1);
  testing_support::ExpectDescribesItsFieldList(*look);
  EXPECT_EQ(fields.at("minimumY"), -90.0);
}

}  // namespace
}  // namespace presentation

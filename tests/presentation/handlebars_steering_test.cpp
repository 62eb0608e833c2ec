#include "presentation/handlebars_steering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "described_fields.h"
#include "host/core/frame_output.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/virtual_input.h"
#include "pose_expectations.h"
#include "support/rider_rig_fixture.h"
#include "support/test_engine.h"

namespace presentation {
namespace {

using presentation_test::DegreesBetween;
using presentation_test::LocalYaw;

class HandlebarsSteeringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Load("Bars", [this](host::Scene& scene) {
      host::Transform& chassis = scene.CreateObject("Chassis").transform();
      // A bar turned in world space would show this 70 degree heading in its local yaw.
      chassis.SetRotation(host::math::Euler(0, 70, 0));  // the turn is relative to the chassis
      bars = testing_support::BuildHandlebar(scene, chassis, {0, 1, 0.5f}, 0.3f);
      steering = &bars.handlebar->gameObject().AddComponent<HandlebarsSteering>();
    });
  }
  static void Steer(float input) { host::Input::HoldAxis("Horizontal", input, 1000.0f); }
  float Yaw() const { return LocalYaw(*bars.handlebar); }

  testing_support::TestEngine host;
  testing_support::HandlebarRig bars;
  HandlebarsSteering* steering = nullptr;
};

struct FirstFrame {
  float frameSeconds;
  float input;
  float expectedYaw;  // degrees after one frame from straight
};

// GoogleTest calls this to name the failing case by its values instead of dumping the struct's
// bytes.
void PrintTo(const FirstFrame& c, std::ostream* os) { *os << "frame " << c.frameSeconds << " s input " << c.input; }

class HandlebarsFirstFrameTest : public HandlebarsSteeringTest,
                                 public ::testing::WithParamInterface<FirstFrame> {};

TEST_P(HandlebarsFirstFrameTest, ClosesSpeedTimesFrameTimeOfTheGap) {
  const FirstFrame c = GetParam();
  Steer(c.input);
  host.Frames(1, c.frameSeconds);
  EXPECT_NEAR(Yaw(), c.expectedYaw, 1e-3f);
  // The wanted turn is stored in full even when the bar has only covered part of it: input 0.5 for
  // 0.05 s gives a target of 12.5 degrees and a bar at 6.25.
  EXPECT_LT(DegreesBetween(steering->steerAngle, host::math::AngleAxis(c.input * 25.0f, host::math::kUp)), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Defaults, HandlebarsFirstFrameTest,
                         ::testing::Values(FirstFrame{0.1f, 1.0f, 25.0f},            // fraction 1: there at once
                                           FirstFrame{1.0f / 60.0f, 1.0f, 25.0f / 6.0f},  // one sixth
                                           FirstFrame{0.1f, -1.0f, -25.0f},          // left is negative
                                           FirstFrame{0.05f, 0.5f, 6.25f},           // half of 12.5
                                           FirstFrame{0.25f, 1.0f, 25.0f}));         // the fraction stops at 1

TEST_F(HandlebarsSteeringTest, AtSixtyHertzEachFrameClosesOneSixthOfWhatIsLeft) {
  Steer(1.0f);
  // The gap shrinks by a constant factor, not a constant step: 25, 20.83, 17.36 and so on, with
  // about 2.8 degrees left after twelve frames.
  float gap = 25.0f;
  for (int frame = 0; frame < 12; ++frame) {
    host.Frames(1);
    gap *= 5.0f / 6.0f;
    ASSERT_NEAR(25.0f - Yaw(), gap, 1e-3f) << "frame " << frame;
  }
}

TEST_F(HandlebarsSteeringTest, InputZeroReturnsToStraightAtTheSameRate) {
  Steer(1.0f);
  host.Frames(1, 0.1f);
  ASSERT_NEAR(Yaw(), 25.0f, 1e-3f);
  Steer(0.0f);
  host.Frames(1);
  EXPECT_NEAR(Yaw(), 25.0f * 5.0f / 6.0f, 1e-3f);
  host.Frames(1, 0.1f);
  EXPECT_LT(DegreesBetween(bars.handlebar->localRotation(), host::math::kIdentity), 1e-4f);
}

TEST_F(HandlebarsSteeringTest, ZeroFrameTimeFreezesAndThePauseKeepsItPracticallyStill) {
  Steer(1.0f);
  host.Frames(1);
  const host::Quat turned = bars.handlebar->localRotation();
  Steer(-1.0f);
  // Zero frame time makes the blend fraction 0, so even a reversed input moves nothing.
  host.Frames(5, 0.0f);
  EXPECT_LT(DegreesBetween(bars.handlebar->localRotation(), turned), 1e-4f);

  // The scaled second adds up to 0.00001 s, a fraction of about 0.0001. Of the roughly 29 degrees
  // between the bar and its new target that is 0.003 degrees, hence a small tolerance instead of
  // exact equality.
  host::Time::SetTimeScale(0.00001f);
  host.Seconds(1.0f);
  EXPECT_LT(DegreesBetween(bars.handlebar->localRotation(), turned), 0.01f);
}

TEST_F(HandlebarsSteeringTest, AnyOtherLocalPoseIsBlendedIntoATurnAboutTheParentsUpAxis) {
  // The pitch and roll given here must vanish too: at fraction 1 the whole rotation is replaced,
  // not just its yaw.
  bars.handlebar->SetLocalRotation(host::math::Euler(10, 40, 5));
  Steer(0.4f);
  host.Frames(1, 0.1f);
  EXPECT_LT(DegreesBetween(bars.handlebar->localRotation(), host::math::AngleAxis(10.0f, host::math::kUp)), 1e-3f);
  // The grips turned with the bar: the right one moved back relative to the chassis.
  const host::Vec3 grip = bars.head->InverseTransformPoint(bars.rightGrip->position());
  // Turning a grip 0.3 to the right by 10 degrees puts it at about x 0.295, z -0.052.
  presentation_test::ExpectNear(grip, {0.3f * std::cos(10 * host::math::kDeg2Rad), 0, -0.3f * std::sin(10 * host::math::kDeg2Rad)}, 1e-4f);
}

// Undrawn frames leave the bars where they are but still work out the wanted turn; a dump's
// catch-up puts them there.
TEST_F(HandlebarsSteeringTest, UndrawnFramesTurnNothingUntilADumpSettlesTheBars) {
  struct RestoreDrawn {
    ~RestoreDrawn() { host::FrameOutput::SetDrawn(true); }
  } restore;
  host::FrameOutput::SetDrawn(false);
  Steer(0.6f);
  host.Frames(10);
  EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
  EXPECT_LT(DegreesBetween(steering->steerAngle, host::math::AngleAxis(15.0f, host::math::kUp)), 1e-4f);
  host.scene().CatchUpPresentation();
  EXPECT_NEAR(Yaw(), 15.0f, 1e-3f);
}

TEST_F(HandlebarsSteeringTest, FollowsTheHostKeyboardAxis) {
  host::Input::PressKey(host::Key::Right);
  host.Frames(10);
  const float horizontal = host::Input::GetAxis("Horizontal");
  ASSERT_GT(horizontal, 0.0f);
  EXPECT_GT(Yaw(), 0.0f);
  EXPECT_LT(Yaw(), horizontal * 25.0f);  // still closing in on the wanted turn
}

TEST_F(HandlebarsSteeringTest, IgnoresTheOnScreenSteeringThatFeedsOnlyTheVirtualAxis) {
  host::VirtualInput::Reset();
  host::VirtualInput::SetControlHeld(host::VirtualInput::Control::SteerRight, true);
  for (int frame = 0; frame < 40; ++frame) {
    host::VirtualInput::Update(1.0f / 60.0f);
    host.Frames(1);
  }
  // Proves that the virtual axis really was steering, so the zero yaw below is not just the result
  // of missing input.
  EXPECT_GT(host::VirtualInput::GetAxis("Horizontal"), 0.5f);  // the vehicle would be steering
  EXPECT_NEAR(Yaw(), 0.0f, 1e-5f);
  host::VirtualInput::Reset();
}

TEST_F(HandlebarsSteeringTest, DescribesItsFields) {
  Steer(1.0f);
  host.Frames(1, 0.1f);
  const auto fields = presentation_test::DescribedFields(host.scene(), "Chassis/SteeringHead/Handlebar",
                                                         "HandlebarsSteering");
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields.at("angle"), 25.0);
  EXPECT_EQ(fields.at("speed"), 10.0);
  ASSERT_EQ(fields.at("steerAngle").size(), 4u);
  // Index 1 is the quaternion's y part, which holds the sine of half the turn: 12.5 degrees for a
  // turn of 25.
  EXPECT_NEAR(fields.at("steerAngle")[1].get<float>(), std::sin(12.5f * host::math::kDeg2Rad), 1e-5f);
}

}  // namespace
}  // namespace presentation

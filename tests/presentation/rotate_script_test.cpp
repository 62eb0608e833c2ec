/*
 * Tests a prop that turns steadily about its own up axis, at a speed in degrees per second of game
 * time. The fixture sets up a leaning prop; the tests choose a time scale or a speed, let real
 * time pass and compare the new orientation with the expected one.
 */
#include "presentation/rotate_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "described_fields.h"
#include "host/core/time.h"
#include "pose_expectations.h"
#include "support/test_engine.h"

namespace presentation {
namespace {

using presentation_test::DegreesBetween;

class RotateScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Load("Props", [this](host::Scene& scene) {
      prop = &scene.CreateObject("Windmill").transform();
      prop->SetRotation(tilt);
      spin = &prop->gameObject().AddComponent<RotateScript>();
    });
  }

  testing_support::TestEngine host;
  const host::Quat tilt = host::math::Euler(30, 0, 20);  // a leaning prop spins about its own up
  host::Transform* prop = nullptr;
  RotateScript* spin = nullptr;
};

struct Spin {
  float timeScale;
  // The default speed of 10 times the time scale, so 0.025 gives 0.25.
  float degreesPerSecondOfRealTime;
};

void PrintTo(const Spin& c, std::ostream* os) { *os << "time scale " << c.timeScale; }

class RotateScriptTimeScaleTest : public RotateScriptTest, public ::testing::WithParamInterface<Spin> {};

TEST_P(RotateScriptTimeScaleTest, TurnsTenDegreesPerSecondOfGameTime) {
  host::Time::SetTimeScale(GetParam().timeScale);
  // The angle between two rotations does not tell the axis, so the up direction is kept to compare
  // afterwards.
  const host::Vec3 up = prop->up();
  host.Seconds(2.0f);
  // Two seconds give 20 degrees at normal speed and 0.5 in slow motion. The pause row expects
  // 0.0002, which is below the tolerance.
  EXPECT_NEAR(DegreesBetween(tilt, prop->rotation()), 2.0f * GetParam().degreesPerSecondOfRealTime, 2e-3f);
  presentation_test::ExpectNear(prop->up(), up, 1e-5f);  // about its own vertical axis
}

INSTANTIATE_TEST_SUITE_P(Scales, RotateScriptTimeScaleTest,
                         ::testing::Values(Spin{1.0f, 10.0f},         // running
                                           Spin{0.025f, 0.25f},       // slow motion
                                           Spin{0.00001f, 0.0001f})); // pause: practically still

TEST_F(RotateScriptTest, PositiveSpeedTurnsClockwiseSeenFromAbove) {
  // Standing upright, the prop makes a quarter turn in one second at 90 degrees per second and
  // ends facing world right.
  prop->SetRotation(host::math::kIdentity);
  spin->speed = 90;
  host.Seconds(1.0f);
  presentation_test::ExpectNear(prop->forward(), host::math::kRight, 1e-4f);
}

TEST_F(RotateScriptTest, DescribesAllItsFields) {
  host.Frames(1);
  const auto fields = presentation_test::DescribedFields(host.scene(), "Windmill", "RotateScript");
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields.at("speed"), 10.0);
}

}  // namespace
}  // namespace presentation

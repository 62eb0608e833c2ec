// The small pieces of the level flow on their own: the intro camera run, the flash at a cut, the
// flow's data file and the launch flags that choose the scene mode and the vehicle.

#include <gtest/gtest.h>

#include <ostream>

#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/ui/image.h"
#include "race/game_manager.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_flow_camera_path.h"
#include "scenes/level1/level1_flow_config.h"
#include "scenes/level1/level1_flow_flash.h"
#include "support/test_engine.h"

namespace {

using host::Vec3;

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(IntroCameraCurveTest, PassesThroughEveryKeyAndHoldsTheEnds) {
  const std::vector<Vec3> keys = {{0, 10, 0}, {20, 8, 5}, {40, 4, 0}, {60, 2, -5}};
  for (size_t i = 0; i < keys.size(); ++i) {
    // Four keys spread evenly over 0 to 1 fall at 0, 1/3, 2/3 and 1, so key i is met at i / 3. The
    // 3 is keys.size() - 1 and must change with the list.
    ExpectNear(scenes::PointOnCurve(keys, static_cast<float>(i) / 3.0f), keys[i], 1e-4f);
  }
  ExpectNear(scenes::PointOnCurve(keys, -1.0f), keys.front(), 1e-5f);
  ExpectNear(scenes::PointOnCurve(keys, 2.0f), keys.back(), 1e-5f);
  // A single key leaves no segment to run along, so the curve is that point whatever the
  // parameter.
  ExpectNear(scenes::PointOnCurve({{1, 2, 3}}, 0.7f), {1, 2, 3}, 1e-6f);
}

class IntroCameraPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Load("Intro", [this](host::Scene& scene) {
      host::SceneObject& object = scene.CreateObject("IntroCamera");
      // Inactive while its fields are filled, so the shot begins when a test activates the object
      // and not with an empty path.
      object.SetActive(false);
      path = &object.AddComponent<scenes::IntroCameraPath>();
      path->positions = {{0, 50, -100}, {0, 20, -50}, {0, 3, 0}};
      path->lookPoints = {{0, 0, 100}, {0, 0, 200}};
      path->duration = 4;
    });
  }
  testing_support::TestEngine host;
  scenes::IntroCameraPath* path = nullptr;
};

TEST_F(IntroCameraPathTest, EachShowingRunsFromTheFirstKeyToTheLastOverItsDuration) {
  host::Transform& camera = path->transform();
  path->gameObject().SetActive(true);
  // Activation alone puts the camera on the first key: no frame has run yet.
  ExpectNear(camera.position(), {0, 50, -100}, 1e-4f);
  host.Seconds(2);
  EXPECT_GT(camera.position().z, -100.0f);
  EXPECT_LT(camera.position().z, 0.0f);
  // 2 + 2.5 s is past the duration of 4, so the checks below also show that the camera holds the
  // last key.
  host.Seconds(2.5f);
  ExpectNear(camera.position(), {0, 3, 0}, 1e-4f);
  // From the last position (0, 3, 0) to the last look point (0, 0, 200) the direction is (0, -3,
  // 200).
  ExpectNear(camera.forward(), host::math::Normalized(Vec3{0, -3, 200}), 1e-4f);
  path->gameObject().SetActive(false);
  path->gameObject().SetActive(true);  // shown again: from the start
  ExpectNear(camera.position(), {0, 50, -100}, 1e-4f);
}

TEST_F(IntroCameraPathTest, APauseHoldsTheShot) {
  path->gameObject().SetActive(true);
  host.Seconds(1);
  const Vec3 held = path->transform().position();
  // The scale is tiny but not zero: 3 s of frames add only 0.00003 s to the shot, well within the
  // tolerance below.
  host::Time::SetTimeScale(0.00001f);
  host.Seconds(3);
  ExpectNear(path->transform().position(), held, 1e-3f);
}

struct FlashMoment {
  float seconds, alpha;
};

void PrintTo(const FlashMoment& m, std::ostream* os) { *os << m.seconds << " s"; }

class CameraFlashTest : public ::testing::TestWithParam<FlashMoment> {};

// The sampled moments lie on a triangle that peaks at half the length: at 0.25 of 1 s the alpha is
// 0.8 * 0.25 / 0.5 = 0.4. At 1.5 s, past the end, it is 0 and not negative.
TEST_P(CameraFlashTest, PeaksHalfwaySoTheCutIsAtTheBrightestMoment) {
  scenes::CameraFlash flash;
  flash.peakAlpha = 0.8f;
  flash.length = 1.0f;
  EXPECT_NEAR(flash.AlphaAt(GetParam().seconds), GetParam().alpha, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Moments, CameraFlashTest,
                         ::testing::Values(FlashMoment{0, 0}, FlashMoment{0.25f, 0.4f}, FlashMoment{0.5f, 0.8f},
                                           FlashMoment{0.75f, 0.4f}, FlashMoment{1, 0}, FlashMoment{1.5f, 0}));

TEST(Level1FlowConfigTest, TheShippedFileReadsWithoutComplaint) {
  const scenes::Level1FlowConfig config = scenes::LoadLevel1FlowConfig(scenes::Level1FlowConfigFile());
  EXPECT_GT(config.layout.pauseButton, 0.0f);
  EXPECT_GT(config.intro.flyoverLength, 0.0f);
}

TEST(Level1FlowConfigTest, ValuesOverrideAndUnusableOnesKeepTheBuiltIns) {
  const scenes::Level1FlowConfig defaults;
  // Each section pairs a usable value with an unusable one. A colour name, a negative size and
  // text in place of a number fall back one by one, without costing their neighbours.
  const scenes::Level1FlowConfig config = scenes::ParseLevel1FlowConfig(
      "[palette]\naccent = \"#102030\"\ntext = \"orange\"\n"
      "[layout]\npause_button = 100\nminimap = -5\n"
      "[intro]\nsweep_height = 3.5\nflyover_length = \"far\"\n");
  // The red part of #102030 is hex 10, which is 16 of 255.
  EXPECT_NEAR(config.palette.accent.r, 16.0f / 255.0f, 1e-6f);
  EXPECT_EQ(config.palette.text, defaults.palette.text);
  EXPECT_FLOAT_EQ(config.layout.pauseButton, 100.0f);
  EXPECT_FLOAT_EQ(config.layout.minimap, defaults.layout.minimap);
  EXPECT_FLOAT_EQ(config.intro.sweepHeight, 3.5f);
  EXPECT_FLOAT_EQ(config.intro.flyoverLength, defaults.intro.flyoverLength);
}

TEST(Level1FlowConfigTest, BrokenTextGivesTheBuiltInValues) {
  // The section header is never closed and margin has no value, yet the parser still has to return
  // a complete config.
  const scenes::Level1FlowConfig config = scenes::ParseLevel1FlowConfig("[layout\nmargin = ");
  EXPECT_FLOAT_EQ(config.layout.margin, scenes::Level1FlowConfig{}.layout.margin);
}

struct LaunchCase {
  const char* sceneMode;
  int vehicle;
  // typeDodge goes with the vehicle: false for 1, true for 2.
  bool modeRace, modeFreeRide, modeTour, typeDodge;
};

void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.sceneMode << " vehicle " << c.vehicle; }

class LaunchFlagsTest : public ::testing::TestWithParam<LaunchCase> {
 protected:
  // The selection is static, so it is put back for the tests that run later in the same process.
  void TearDown() override {
    race::GameManager::SetModeFreeRide();
    race::GameManager::SetVehicleDodge1();
    scenes::ApplyLaunchOptions({});
  }
};

TEST_P(LaunchFlagsTest, SceneModeAndVehicleSetTheSelectionTheMenuButtonsSet) {
  const LaunchCase& c = GetParam();
  // Start from the opposite of what is asked, so every flag has to be written.
  race::GameManager::SetModeTour();
  race::GameManager::typeDodge = !c.typeDodge;
  scenes::LaunchOptions options;
  options.sceneMode = c.sceneMode;
  options.vehicle = c.vehicle;
  scenes::ApplyLaunchOptions(options);
  EXPECT_EQ(race::GameManager::modeRace, c.modeRace);
  EXPECT_EQ(race::GameManager::modeFreeRide, c.modeFreeRide);
  EXPECT_EQ(race::GameManager::modeTour, c.modeTour);
  EXPECT_EQ(race::GameManager::typeDodge, c.typeDodge);
}

// Exactly one mode flag is true in each case, so for race and free ride the tour mode set
// beforehand has to be cleared as well.
INSTANTIATE_TEST_SUITE_P(Flags, LaunchFlagsTest,
                         ::testing::Values(LaunchCase{"race", 1, true, false, false, false},
                                           LaunchCase{"race", 2, true, false, false, true},
                                           LaunchCase{"freeride", 2, false, true, false, true},
                                           LaunchCase{"tour", 1, false, false, true, false}));

TEST(LaunchFlagsDefaultTest, WithoutTheFlagsTheSelectionIsLeftAlone) {
  // Race with vehicle 2 differs from the fixtures' usual free ride with vehicle 1, so options that
  // quietly reset the selection would show.
  race::GameManager::SetModeRace();
  race::GameManager::SetVehicleDodge();
  scenes::ApplyLaunchOptions({});
  EXPECT_TRUE(race::GameManager::modeRace);
  EXPECT_TRUE(race::GameManager::typeDodge);
  race::GameManager::SetModeFreeRide();
  race::GameManager::SetVehicleDodge1();
}

}  // namespace

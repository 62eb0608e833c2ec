#include "race/animation_play_at_start.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/virtual_input.h"
#include "host/render/quality_settings.h"
#include "support/field_reader.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"
#include "support/listed_fields.h"

namespace race {
namespace {

// One simulated frame, used to turn seconds into frame counts and as the tolerance for step times,
// since a step can only take effect on a frame.
constexpr float kFrame = 1.0f / 60.0f;

// The intro's objects on their own, with one drivable player vehicle on flat ground, a hidden
// second one, and four opponents whose route trackers wait to be switched on.
class StartSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::QualitySettings::Reset();
    host::VirtualInput::Reset();
    host.engine().AddModule(virtualInput);
    host.Load("Intro", [this](host::Scene& scene) { Build(scene); });
    host.Frames(1);  // scene start
    // Taken after the starting frame, so Elapsed() does not count it.
    sceneStart = host::Time::GameTime();
  }
  void TearDown() override {
    // `virtualInput` is declared after `host` and is therefore destroyed first, so it has to leave
    // the engine before that.
    host.engine().RemoveModule(virtualInput);
    host::VirtualInput::Reset();
    host::QualitySettings::Reset();
  }

  void Build(host::Scene& scene) {
    testing_support::BuildFlatGround(scene);
    player = testing_support::BuildTestVehicle(scene, {.name = "Dodge2", .withDriver = false});
    playerInput = &player.root->AddComponent<vehicle::CarUserControl>();
    // The intro is what should enable this later; starting disabled makes the release observable.
    playerInput->SetEnabled(false);
    hiddenPlayer = &scene.CreateObject("Dodge");
    hiddenInput = &hiddenPlayer->AddComponent<vehicle::CarUserControl>();
    hiddenInput->SetEnabled(false);
    // Hidden object and disabled component are separate states, which lets a test tell them apart
    // after the release.
    hiddenPlayer->SetActive(false);
    for (size_t i = 0; i < 4; ++i) {
      enemies[i] = &scene.CreateObject("DodgeOpponent" + std::to_string(i + 1));
      enemies[i]->transform().SetPosition({20.0f + 5.0f * static_cast<float>(i), 0, 0});
      trackers[i] = &enemies[i]->AddComponent<vehicle::WaypointProgressTracker>();
      trackers[i]->SetEnabled(false);
    }
    auto make = [&](const char* name) { return &scene.CreateObject(name); };
    // Both cameras, the arrow, the position camera and the controls start out shown, while the
    // flash, the go sign and the position panel start hidden.
    camera1 = make("Camera1");
    camera2 = make("Camera2");
    flash = make("CameraSwitch");
    flash->SetActive(false);
    arrow = make("Arrow");
    positionCamera = make("PositionCamera");
    controls = make("MobileControl");
    go = make("Go");
    go->SetActive(false);
    positionPanel = make("PositionPanel");
    positionPanel->SetActive(false);

    intro = &scene.CreateObject("Intro").AddComponent<AnimationPlayAtStart>();
    // The references are assigned while the scene is built, before the frame in which the intro
    // starts and needs them.
    intro->camera1 = camera1;
    intro->camera2 = camera2;
    intro->cameraSwitch = flash;
    intro->arrow = arrow;
    intro->positionCamera = positionCamera;
    intro->mobileControl = controls;
    intro->enemyCar1 = enemies[0];
    intro->enemyCar2 = enemies[1];
    intro->enemyCar3 = enemies[2];
    intro->enemyCar4 = enemies[3];
    intro->go = go;
    intro->positionPanel = positionPanel;
    intro->player = {player.root, hiddenPlayer};
  }

  // Scaled seconds since scene start.
  double Elapsed() const { return host::Time::GameTime() - sceneStart; }
  // Runs frames until `condition` holds, returning the time since scene start of that frame.
  template <class Condition>
  std::optional<double> RunUntil(Condition condition, float maxSeconds = 30.0f) {
    // Runs a frame before the first check, so a condition that already holds still costs one
    // frame. The default limit is about 1800 frames, after which the empty result lets the
    // caller's assertion fail.
    for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
      host.Frames(1);
      if (condition()) return Elapsed();
    }
    return std::nullopt;
  }
  // The ten settings of the preset, told apart from quality level 0 alone by the DPI factor
  // and the vertical sync.
  static bool PresetApplied() {
    using host::QualitySettings;
    // Differs from level 0 alone in having vertical sync at 1 and the DPI factor at 0, against 0
    // and 1 there.
    return QualitySettings::GetQualityLevel() == 0 && QualitySettings::vSyncCount() == 1 &&
           QualitySettings::resolutionScalingFixedDPIFactor() == 0.0f;
  }
  static bool LevelZeroAlone() {
    using host::QualitySettings;
    return QualitySettings::GetQualityLevel() == 0 && QualitySettings::vSyncCount() == 0 &&
           QualitySettings::resolutionScalingFixedDPIFactor() == 1.0f;
  }

  testing_support::TestEngine host;
  host::VirtualInputModule virtualInput;
  double sceneStart = 0;
  testing_support::TestVehicle player;
  vehicle::CarUserControl* playerInput = nullptr;
  host::SceneObject* hiddenPlayer = nullptr;
  vehicle::CarUserControl* hiddenInput = nullptr;
  std::array<host::SceneObject*, 4> enemies{};
  std::array<vehicle::WaypointProgressTracker*, 4> trackers{};
  host::SceneObject *camera1 = nullptr, *camera2 = nullptr, *flash = nullptr, *arrow = nullptr;
  host::SceneObject *positionCamera = nullptr, *controls = nullptr, *go = nullptr, *positionPanel = nullptr;
  AnimationPlayAtStart* intro = nullptr;
};

TEST_F(StartSequenceTest, SceneStartHidesTheHudAndTheSecondCamera) {
  EXPECT_TRUE(camera1->activeSelf());
  // Built visible, like the three objects below, so these checks prove that the start hid them.
  // The go sign was hidden already and must merely stay so.
  EXPECT_FALSE(camera2->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_FALSE(positionCamera->activeSelf());
  EXPECT_FALSE(go->activeSelf());
}

// What is shown at a moment of the intro, in scaled seconds after scene start.
struct Moment {
  double at;
  // `hud` stands for four objects that appear together: controls, arrow, position camera and
  // position panel.
  bool camera1, camera2, flash, hud, go;
};

TEST_F(StartSequenceTest, TheTimelineRunsItsStepsInOrder) {
  // Samples sit just before and after each change. The flash comes on between 5.4 and 5.6 s, the
  // cameras swap while it is visible, and it is gone by 6.6 s. A second flash around 15 s covers
  // the switch from camera 2 to the HUD. Times must ascend, because the clock only runs forward.
  const std::vector<Moment> moments = {
      {0.5, true, false, false, false, false},  {5.4, true, false, false, false, false},
      {5.6, true, false, true, false, false},   {6.1, false, true, true, false, false},
      {6.6, false, true, false, false, false},  {14.4, false, true, false, false, false},
      {14.6, false, true, true, false, false},  {15.1, false, false, true, true, false},
      {15.6, false, false, false, true, false}, {16.1, false, false, false, true, true},
      {19.9, false, false, false, true, true},  {20.1, false, false, false, true, false},
  };
  for (const Moment& m : moments) {
    ASSERT_TRUE(RunUntil([&] { return Elapsed() >= m.at; }));
    SCOPED_TRACE("at " + std::to_string(m.at) + " s");
    EXPECT_EQ(camera1->activeSelf(), m.camera1);
    EXPECT_EQ(camera2->activeSelf(), m.camera2);
    EXPECT_EQ(flash->activeSelf(), m.flash);
    EXPECT_EQ(controls->activeSelf(), m.hud);
    EXPECT_EQ(arrow->activeSelf(), m.hud);
    EXPECT_EQ(positionCamera->activeSelf(), m.hud);
    EXPECT_EQ(positionPanel->activeSelf(), m.hud);
    EXPECT_EQ(go->activeSelf(), m.go);
  }
}

TEST_F(StartSequenceTest, TheGoSignIsShownFromSecond16To20) {
  const auto shown = RunUntil([&] { return go->activeSelf(); });
  ASSERT_TRUE(shown);
  EXPECT_NEAR(*shown, 16.0, kFrame);
  // Continues from the frame in which the sign appeared, so this finds its first disappearance
  // after that.
  const auto hidden = RunUntil([&] { return !go->activeSelf(); });
  ASSERT_TRUE(hidden);
  EXPECT_NEAR(*hidden, 20.0, kFrame);
}

TEST_F(StartSequenceTest, ThePlayerGetsNoControlBeforeSecond15) {
  // Full throttle is held from the start and beyond the end of the test, so the disabled driver
  // component is what keeps the car still.
  host::Input::HoldAxis("Vertical", 1.0f, 60.0f);
  // A second for the vehicle to settle on the ground before its resting position is taken.
  host.Seconds(1.0f);
  const host::Vec3 parked = player.position();
  // Brings the time to 14.9 s, just short of the release at 15.
  host.Seconds(13.9f);
  EXPECT_FALSE(playerInput->enabled());
  EXPECT_LT(host::math::Distance(player.position(), parked), 0.05f);
  EXPECT_LT(player.speedMph(), 0.5f);
  // Now at 17.9 s, leaving almost three seconds of driving to gain speed.
  host.Seconds(3.0f);
  EXPECT_TRUE(playerInput->enabled());
  EXPECT_GT(player.speedMph(), 5.0f);
}

TEST_F(StartSequenceTest, OpponentsAndPlayerAreReleasedInTheSameFrame) {
  // Zero means not released yet. SetUp has already run a frame, so a real frame number cannot be
  // mistaken for it.
  uint64_t playerFrame = 0;
  std::array<uint64_t, 4> enemyFrames{};
  for (int i = 0; i < static_cast<int>(16.0f / kFrame); ++i) {
    host.Frames(1);
    // Stores the first frame in which the component is found enabled and ignores later ones.
    if (!playerFrame && playerInput->enabled()) playerFrame = host::Time::FrameCount();
    for (size_t e = 0; e < 4; ++e) {
      if (!enemyFrames[e] && trackers[e]->enabled()) enemyFrames[e] = host::Time::FrameCount();
    }
  }
  ASSERT_NE(playerFrame, 0u);
  for (uint64_t frame : enemyFrames) EXPECT_EQ(frame, playerFrame);
  // Works back from the end of the loop to the release. If the loop ends at 16 s and the release
  // was 60 frames earlier, the result is 16 - 60/60 = 15 s.
  EXPECT_NEAR(Elapsed() - static_cast<double>(host::Time::FrameCount() - playerFrame) * kFrame, 15.0, kFrame);
}

TEST_F(StartSequenceTest, DriversOnHiddenVehiclesAreEnabledButDoNotRun) {
  enemies[1]->SetActive(false);
  host.Seconds(15.5f);
  // enabled() is the component's own switch, which the intro sets even on a hidden vehicle.
  // isActiveAndEnabled() also needs the object to be active, so the driver does not run.
  EXPECT_TRUE(hiddenInput->enabled());
  EXPECT_FALSE(hiddenInput->isActiveAndEnabled());
  EXPECT_TRUE(trackers[1]->enabled());
  EXPECT_FALSE(trackers[1]->isActiveAndEnabled());
}

TEST_F(StartSequenceTest, PausingDuringTheIntroStretchesItByThePause) {
  host.Seconds(3.0f);
  host::Time::SetTimeScale(0.00001f);
  // At this scale four real seconds add only 0.00004 s of game time.
  host.Seconds(4.0f);  // four real seconds of pause
  host::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(camera1->activeSelf());
  const auto cut = RunUntil([&] { return camera2->activeSelf(); });
  ASSERT_TRUE(cut);
  EXPECT_NEAR(*cut, 6.0, kFrame);                             // the same point of scaled time
  // Three seconds before the pause, four during it and three after make ten. The subtracted frame
  // is the one SetUp ran.
  EXPECT_NEAR(host::Time::UnscaledTime() - kFrame, 10.0, 2 * kFrame);  // 4 real seconds later than unpaused
}

TEST_F(StartSequenceTest, EveryStepReappliesTheQualityPreset) {
  // Resetting the settings between checks means a later check passes only if the intro has applied
  // them again since. The extra 0.05 s leaves a few frames of margin after a one-second delay.
  host.Seconds(1.05f);
  EXPECT_TRUE(PresetApplied());
  // The flash drops to quality level 0 at once and the preset follows a second later.
  host::QualitySettings::Reset();
  ASSERT_TRUE(RunUntil([&] { return flash->activeSelf(); }));
  // Checked in the frame the flash appears, before the delayed preset can arrive.
  EXPECT_TRUE(LevelZeroAlone());
  host::QualitySettings::Reset();
  host.Seconds(1.05f);
  EXPECT_TRUE(PresetApplied());
  // The last request comes a second after the go sign is hidden, and nothing after it.
  ASSERT_TRUE(RunUntil([&] { return Elapsed() >= 20.05; }));
  // The sign is hidden at 20 s, so the wait below runs to about 21.05 s and takes in the request
  // due at 21 s.
  host::QualitySettings::Reset();
  host.Seconds(1.0f);
  EXPECT_TRUE(PresetApplied());
  host::QualitySettings::Reset();
  host.Seconds(5.0f);
  // Level 1 is what Reset() leaves, so nothing touched the settings during these five seconds.
  EXPECT_EQ(host::QualitySettings::GetQualityLevel(), 1);
  // Other components may have calls waiting; just those owned by the intro must be gone.
  for (const host::PendingCall& call : host.scene().pendingCalls()) EXPECT_NE(call.owner.Get(), intro) << call.methodName;
}

TEST_F(StartSequenceTest, DescribesAllItsFields) {
  testing_support::ExpectDescribesItsFieldList(*intro);
}

}  // namespace
}  // namespace race

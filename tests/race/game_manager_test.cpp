#include "race/game_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "host/core/services.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/render/frozen_world.h"
#include "host/render/quality_settings.h"
#include "level_fixture.h"
#include "support/fake_ad_service.h"
#include "support/field_reader.h"
#include "support/test_engine.h"
#include "support/listed_fields.h"

namespace race {
namespace {

using race_test::LevelFixture;
using testing_support::FakeAdService;

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    race_test::ResetSelection();
    host::QualitySettings::Reset();
    host::Services::Provide<host::AdService>(&ads);
  }
  void TearDown() override {
    race_test::ResetSelection();
    host::QualitySettings::Reset();
    host::FrozenWorld::Release();
  }
  // Builds the stand-in level with `select` applied first, as the menu would, and runs its
  // first frame (scene start).
  void StartLevel(const std::function<void()>& select = [] {}, const std::function<void(LevelFixture&)>& edit = {}) {
    select();
    host.Load("Level", [this, edit](host::Scene& scene) {
      level = race_test::BuildLevelFixture(scene);
      if (edit) edit(level);
    });
    host.Frames(1);
  }
  void Press(host::Key key) {
    host::Input::TapKey(key);
    host.Frames(1);
  }
  std::vector<host::AudioSource*> OtherSources() const {
    return {level.cameraSound, level.engines[0], level.engines[1], level.engines[2], level.engines[3]};
  }

  testing_support::TestEngine host;
  FakeAdService ads;
  // Pointers into the loaded scene, filled in by StartLevel; tests must not read them before that
  // call.
  LevelFixture level;
};

// The numbering is crossed: vehicle 1 is the object named Dodge2 and vehicle 2 the one named
// Dodge. That is why dodge2 is the one expected on screen here.
TEST_F(GameManagerTest, TheFirstStartWithNoSelectionIsFreeRideWithVehicle1) {
  StartLevel();
  EXPECT_TRUE(level.dodge2->activeSelf());
  EXPECT_FALSE(level.dodge->activeSelf());
  for (auto* opponent : level.opponents) EXPECT_FALSE(opponent->activeSelf()) << opponent->name();
  EXPECT_FALSE(level.raceBounds->activeSelf());
  EXPECT_EQ(level.follower->target.object(), level.camTarget);
  EXPECT_TRUE(level.follower->enabled());
  EXPECT_EQ(level.minimap->playerTransform.object(), level.dodge2);
}

// One selection and the scene it should give. `name` becomes the test's suffix, so it may hold
// only letters and digits. The camera target is checked even where chaseCamera is false:
// TourVehicle2 hides Dodge and turns the follower off, yet the follower must still point at
// DodgeCamTarget2.
struct ModeCase {
  const char* name;
  void (*mode)();
  void (*vehicle)();
  bool dodgeShown, dodge2Shown, opponentsShown, boundsShown, chaseCamera;
  const char* cameraTarget;
  const char* trackedOnMap;
};

// GoogleTest finds this by overload and prints the case name in failures instead of the struct's
// raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class GameManagerModeTest : public GameManagerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(GameManagerModeTest, SceneStartShowsTheSelection) {
  const ModeCase& c = GetParam();
  StartLevel([&] {
    c.mode();
    c.vehicle();
  });
  EXPECT_EQ(level.dodge->activeSelf(), c.dodgeShown);
  EXPECT_EQ(level.dodge2->activeSelf(), c.dodge2Shown);
  for (auto* opponent : level.opponents) EXPECT_EQ(opponent->activeSelf(), c.opponentsShown) << opponent->name();
  EXPECT_EQ(level.raceBounds->activeSelf(), c.boundsShown);
  EXPECT_EQ(level.follower->enabled(), c.chaseCamera);
  // ASSERT rather than EXPECT, since the next line dereferences the target. The minimap check
  // below does the same.
  ASSERT_NE(level.follower->target.object(), nullptr);
  EXPECT_EQ(level.follower->target.object()->name(), c.cameraTarget);
  ASSERT_NE(level.minimap->playerTransform.object(), nullptr);
  EXPECT_EQ(level.minimap->playerTransform.object()->name(), c.trackedOnMap);
}

// In the stand-in scene both player vehicles and all opponents start shown, so "keeps its
// scene state" reads as shown.
INSTANTIATE_TEST_SUITE_P(
    Selections, GameManagerModeTest,
    ::testing::Values(
        ModeCase{"RaceVehicle2", &GameManager::SetModeRace, &GameManager::SetVehicleDodge, true, false, true, true,
                 true, "DodgeCamTarget2", "Dodge"},
        ModeCase{"RaceVehicle1", &GameManager::SetModeRace, &GameManager::SetVehicleDodge1, false, true, true, true,
                 true, "DodgeCamTarget", "Dodge2"},
        ModeCase{"FreeRideVehicle2", &GameManager::SetModeFreeRide, &GameManager::SetVehicleDodge, true, false, false,
                 false, true, "DodgeCamTarget2", "Dodge"},
        ModeCase{"TourVehicle2", &GameManager::SetModeTour, &GameManager::SetVehicleDodge, false, true, true, true,
                 false, "DodgeCamTarget2", "Dodge2"},
        // Both vehicles keep their scene state: vehicle 1 wins the minimap when both are shown.
        ModeCase{"TourVehicle1", &GameManager::SetModeTour, &GameManager::SetVehicleDodge1, true, true, true, true,
                 false, "DodgeCamTarget", "Dodge2"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameManagerTest, TourWithVehicle2RidesTheCameraOnOpponent4) {
  // Differs from the 30 degree turn the fixture gives each opponent, so a camera that took over
  // its new parent's rotation would fail the last angle check.
  const host::Quat sceneRotation = host::math::Euler(12, 34, 0);
  StartLevel([] {
    GameManager::SetModeTour();
    GameManager::SetVehicleDodge();
  }, [&](LevelFixture& f) { f.camera->transform().SetRotation(sceneRotation); });
  host::Transform& camera = level.camera->transform();
  ASSERT_EQ(camera.parent(), &level.opponents[3]->transform());
  // Local to opponent 4, which the fixture puts at x 15, z 40 and turns by 30 degrees. An offset
  // applied in world space would not give these numbers.
  const host::Vec3 local = camera.localPosition();
  EXPECT_FLOAT_EQ(local.x, 0.0f);
  EXPECT_FLOAT_EQ(local.y, 2.75f);
  EXPECT_FLOAT_EQ(local.z, -0.1f);
  EXPECT_FLOAT_EQ(level.camera->fieldOfView, 55.0f);
  EXPECT_FLOAT_EQ(level.camera->nearClipPlane, 0.2f);
  EXPECT_LT(host::math::Angle(camera.rotation(), sceneRotation), 1e-3f);

  // From then on it moves with that opponent, also after the chase camera's first placement.
  level.opponents[3]->transform().SetPosition({100, 0, 100});
  host.Seconds(0.5f);
  // Worked out from the opponent's current transform, so its turn and any movement during the half
  // second are included.
  const host::Vec3 expected = level.opponents[3]->transform().TransformPoint({0, 2.75f, -0.1f});
  EXPECT_NEAR(host::math::Distance(camera.position(), expected), 0.0f, 1e-4f);
}

// Vehicle 1 comes from the reset in SetUp. The lens values are the same as for vehicle 2, so only
// the ride on the opponent depends on the vehicle; (0, 5, -20) is where the fixture puts the
// camera.
TEST_F(GameManagerTest, TourWithVehicle1LeavesTheCameraWhereTheSceneHasIt) {
  StartLevel([] { GameManager::SetModeTour(); });
  EXPECT_EQ(level.camera->transform().parent(), nullptr);
  EXPECT_EQ(level.camera->transform().position(), host::Vec3(0, 5, -20));
  EXPECT_FLOAT_EQ(level.camera->fieldOfView, 55.0f);
  EXPECT_FLOAT_EQ(level.camera->nearClipPlane, 0.2f);
}

TEST_F(GameManagerTest, SceneStartTunesTheChaseCameraAndTheCullDistances) {
  StartLevel([] { GameManager::SetModeRace(); });
  const presentation::SmoothFollowAdvanced& f = *level.follower;
  EXPECT_FLOAT_EQ(f.distance, 8.25f);
  EXPECT_FLOAT_EQ(f.rotationDamping, 2.0f);
  EXPECT_TRUE(f.heightDamp);
  EXPECT_FLOAT_EQ(f.heightDamping, 5.0f);
  EXPECT_FLOAT_EQ(f.focusedHeight, 3.35f);
  EXPECT_FLOAT_EQ(f.minimumHeight, 0.5f);
  EXPECT_EQ(level.manager->cam.Get(), level.camera);
  EXPECT_EQ(level.manager->follower.Get(), level.follower);
  // Checks every layer, not just 10, because a stray distance would make objects on another layer
  // vanish early. Zero means the layer is drawn as far as the far clip plane.
  for (int layer = 0; layer < host::Camera::kLayerCount; ++layer) {
    EXPECT_FLOAT_EQ(level.camera->layerCullDistances[static_cast<size_t>(layer)], layer == 10 ? 80.0f : 0.0f)
        << "layer " << layer;
  }
}

// The panel is switched on and Env starts switched off in the fixture, so both expected states can
// only come from the manager.
TEST_F(GameManagerTest, SceneStartPreparesPlayStateAndSound) {
  StartLevel([] { GameManager::SetModeRace(); }, [](LevelFixture& f) { f.pausePanel->SetActive(true); });
  EXPECT_TRUE(level.env->activeSelf());
  EXPECT_FALSE(level.pausePanel->activeSelf());
  EXPECT_FALSE(host::Input::cursorVisible());
  // The manager keeps the unscaled step. The pause and slow motion tests expect the running step
  // to be this value times the time scale.
  EXPECT_FLOAT_EQ(level.manager->fixedDeltaTime, host::Time::kDefaultFixedDeltaTime);
  EXPECT_EQ(level.manager->audioSource.Get(), level.clicks);
  EXPECT_FALSE(level.clicks->playOnAwake);
  for (auto* source : OtherSources()) EXPECT_FALSE(source->playOnAwake) << source->gameObject().name();
}

TEST_F(GameManagerTest, SourcesOnHiddenObjectsAreNotCollected) {
  // In free ride the opponents are hidden by the manager itself, after the collection; a source
  // hidden in the scene from the start keeps its auto-play flag and is untouched by a pause.
  StartLevel([] {}, [](LevelFixture& f) { f.opponents[0]->SetActive(false); });
  // Opponent 1 was hidden before the first frame, so its flag is untouched. Opponent 2 was still
  // shown when the sources were collected, so its flag is cleared.
  EXPECT_TRUE(level.engines[0]->playOnAwake);
  EXPECT_FALSE(level.engines[1]->playOnAwake);
  Press(host::Key::Escape);
  // Engines 2 to 4 were reached at scene start, but free ride has hidden their opponents since, so
  // the pause passes over them as well. The camera's source proves that the pause did mute
  // something.
  for (auto* engine : level.engines) EXPECT_FALSE(engine->mute) << engine->gameObject().name();
  EXPECT_TRUE(level.cameraSound->mute);
}

// The first check falls at 0.9 s plus the opening frame, short of the one second delay, and still
// finds the values left by Reset. Another 0.2 s goes past it and the whole preset must be in
// place.
TEST_F(GameManagerTest, TheQualityPresetFollowsOneSecondAfterSceneStart) {
  StartLevel();
  host.Seconds(0.9f);
  EXPECT_EQ(host::QualitySettings::GetQualityLevel(), 1);
  EXPECT_FLOAT_EQ(host::QualitySettings::resolutionScalingFixedDPIFactor(), 1.0f);
  host.Seconds(0.2f);
  EXPECT_EQ(host::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(host::QualitySettings::antiAliasing(), 0);
  EXPECT_EQ(host::QualitySettings::anisotropicFiltering(), host::AnisotropicFiltering::Disable);
  EXPECT_FALSE(host::QualitySettings::softParticles());
  EXPECT_FALSE(host::QualitySettings::realtimeReflectionProbes());
  EXPECT_FALSE(host::QualitySettings::billboardsFaceCameraPosition());
  EXPECT_FLOAT_EQ(host::QualitySettings::resolutionScalingFixedDPIFactor(), 0.0f);
  EXPECT_EQ(host::QualitySettings::shadows(), host::ShadowQuality::Disable);
  EXPECT_EQ(host::QualitySettings::skinWeights(), host::SkinWeights::OneBone);
  EXPECT_EQ(host::QualitySettings::vSyncCount(), 1);
}

// The flag is set before loading because the banner is dealt with at scene start. A count of 1
// also rules out repeated hide calls.
TEST_F(GameManagerTest, SceneStartHidesABannerOnScreen) {
  ads.bannerShown = true;
  StartLevel();
  EXPECT_FALSE(ads.bannerShown);
  EXPECT_EQ(ads.Count(FakeAdService::kHideBanner), 1);
}

// Hiding must depend on a banner being shown; an unconditional call would be counted here.
TEST_F(GameManagerTest, SceneStartLeavesTheBannerAloneWhenNoneIsShown) {
  StartLevel();
  EXPECT_EQ(ads.Count(FakeAdService::kHideBanner), 0);
}

TEST_F(GameManagerTest, EscapePausesEverythingButTheClicks) {
  StartLevel([] { GameManager::SetModeRace(); });
  Press(host::Key::Escape);
  EXPECT_TRUE(level.manager->isPaused);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 0.00001f);
  EXPECT_TRUE(level.pausePanel->activeSelf());
  EXPECT_TRUE(host::Input::cursorVisible());
  for (auto* source : OtherSources()) EXPECT_TRUE(source->mute) << source->gameObject().name();
  EXPECT_FALSE(level.clicks->mute);
  EXPECT_EQ(level.clicks->oneShotsPlayed(), 1);
  EXPECT_EQ(level.clicks->lastOneShot(), &host::AudioClips::Click());
  EXPECT_FLOAT_EQ(host::Time::FixedDeltaTime(), 0.00001f * host::Time::kDefaultFixedDeltaTime);
  EXPECT_TRUE(host::FrozenWorld::held()) << "nothing in the level moves behind the menu";
}

TEST_F(GameManagerTest, TwoEscapesRestoreNormalRunningAndUnmuteEverything) {
  StartLevel([] { GameManager::SetModeRace(); });
  level.cameraSound->mute = true;  // muted before the pause: unmuted after it all the same
  Press(host::Key::Escape);
  Press(host::Key::Escape);
  EXPECT_FALSE(level.manager->isPaused);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(level.pausePanel->activeSelf());
  EXPECT_FALSE(host::Input::cursorVisible());
  for (auto* source : OtherSources()) EXPECT_FALSE(source->mute) << source->gameObject().name();
  EXPECT_EQ(level.clicks->oneShotsPlayed(), 2);
  EXPECT_FLOAT_EQ(host::Time::FixedDeltaTime(), host::Time::kDefaultFixedDeltaTime);
  EXPECT_FALSE(host::FrozenWorld::held());
}

TEST_F(GameManagerTest, ALevelLeftWhilePausedLeavesNoStillWorldBehind) {
  StartLevel();
  Press(host::Key::Escape);
  ASSERT_TRUE(host::FrozenWorld::held());
  host.Load("Next", [](host::Scene&) {});
  EXPECT_FALSE(host::FrozenWorld::held());
}

TEST_F(GameManagerTest, APauseShowsAnInterstitialOnlyWhenOneIsReady) {
  StartLevel();
  Press(host::Key::Escape);
  EXPECT_EQ(ads.Count(FakeAdService::kShowInterstitial), 0);
  Press(host::Key::Escape);
  // Set while the game is running again, so the third press is a pause. The total of 1 shows that
  // readiness is asked anew at each pause and not remembered from the first.
  ads.interstitialReady = true;
  Press(host::Key::Escape);
  EXPECT_EQ(ads.Count(FakeAdService::kShowInterstitial), 1);
}

// The window losing focus (or being minimised) pauses as Escape would; focus coming back
// leaves the level paused until the player resumes it.
TEST_F(GameManagerTest, LosingFocusPausesAndNothingResumesByItself) {
  StartLevel([] { GameManager::SetModeRace(); });
  host::Input::SetFocus(false);
  host.Frames(1);
  EXPECT_TRUE(level.manager->isPaused);
  EXPECT_TRUE(level.pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), GameManager::kPausedTimeScale);
  host::Input::SetFocus(true);
  // Long enough to show that no delayed resume is waiting.
  host.Seconds(5.0f);
  EXPECT_TRUE(level.manager->isPaused) << "focus back: still paused";
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), GameManager::kPausedTimeScale);
  host::Input::SetFocus(false);  // lost again while paused: stays paused, no second click
  host.Frames(1);
  EXPECT_TRUE(level.manager->isPaused);
  // Still the single click of the first loss: losing focus while paused neither toggles the pause
  // nor plays anything.
  EXPECT_EQ(level.clicks->oneShotsPlayed(), 1);
  // Losing focus sets isPaused, so this Escape resumes. After a bare PauseGame call, which leaves
  // the flag alone, it would pause again.
  Press(host::Key::Escape);
  EXPECT_FALSE(level.manager->isPaused);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
}

// Escape does nothing in slow motion, so focus loss has to end slow motion itself before pausing.
// The final scale must be the paused one, not 0.025.
TEST_F(GameManagerTest, LosingFocusInSlowMotionLeavesItAndPauses) {
  StartLevel();
  Press(host::Key::F1);
  host::Input::SetFocus(false);
  host.Frames(1);
  EXPECT_FALSE(level.manager->isSlowMotion);
  EXPECT_TRUE(level.manager->isPaused);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), GameManager::kPausedTimeScale);
}

TEST_F(GameManagerTest, F1EntersAndLeavesSlowMotion) {
  StartLevel([] { GameManager::SetModeRace(); });
  Press(host::Key::F1);
  EXPECT_TRUE(level.manager->isSlowMotion);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 0.025f);
  // 0.025 * 0.02 s = 0.0005 s.
  EXPECT_FLOAT_EQ(host::Time::FixedDeltaTime(), 0.025f * host::Time::kDefaultFixedDeltaTime);
  for (auto* source : OtherSources()) EXPECT_TRUE(source->mute) << source->gameObject().name();
  EXPECT_FALSE(level.clicks->mute);
  EXPECT_EQ(level.clicks->oneShotsPlayed(), 0);  // no click for slow motion
  Press(host::Key::F1);
  EXPECT_FALSE(level.manager->isSlowMotion);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(host::Time::FixedDeltaTime(), host::Time::kDefaultFixedDeltaTime);
  for (auto* source : OtherSources()) EXPECT_FALSE(source->mute) << source->gameObject().name();
}

// Slow motion and pause exclude each other. The ignored key must leave no trace: no panel, no
// click and no change of scale.
TEST_F(GameManagerTest, EscapeIsIgnoredInSlowMotion) {
  StartLevel();
  Press(host::Key::F1);
  Press(host::Key::Escape);
  EXPECT_FALSE(level.manager->isPaused);
  EXPECT_FALSE(level.pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 0.025f);
  EXPECT_EQ(level.clicks->oneShotsPlayed(), 0);
}

// The reverse case: the scale must stay at the paused value and not jump to 0.025.
TEST_F(GameManagerTest, F1IsIgnoredWhilePaused) {
  StartLevel();
  Press(host::Key::Escape);
  Press(host::Key::F1);
  EXPECT_FALSE(level.manager->isSlowMotion);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 0.00001f);
}

// PauseGame stops time without setting isPaused. Escape decides by that flag, so the next press
// pauses a second time instead of resuming.
TEST_F(GameManagerTest, APauseFromAButtonLeavesTheFlagAndTheNextEscapePausesAgain) {
  StartLevel();
  level.manager->PauseGame();
  EXPECT_FALSE(level.manager->isPaused);
  // A direct call runs no frame of its own, unlike Press, so one is needed before the fixed step
  // is read.
  host.Frames(1);
  EXPECT_FLOAT_EQ(host::Time::FixedDeltaTime(), 0.00001f * host::Time::kDefaultFixedDeltaTime);
  Press(host::Key::Escape);
  EXPECT_TRUE(level.manager->isPaused);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 0.00001f);
  // One click from the direct call and one from Escape.
  EXPECT_EQ(level.clicks->oneShotsPlayed(), 2);
}

TEST_F(GameManagerTest, ResumeFromTheMenuAlwaysEndsInRunning) {
  StartLevel();
  Press(host::Key::Escape);
  level.manager->ResumeGame();
  host.Frames(1);
  EXPECT_FALSE(level.manager->isPaused);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(level.pausePanel->activeSelf());
  // The next Escape pauses again.
  Press(host::Key::Escape);
  // Holds only if ResumeGame cleared isPaused; with the flag still set, this Escape would have
  // resumed instead.
  EXPECT_TRUE(level.manager->isPaused);
}

// An object name and whether a source on it should stay audible in a pause. The cases cover
// different case, a longer name and an added space, so the match must be on the whole name and
// case-sensitive.
struct NameCase {
  const char* objectName;
  bool keptUnmuted;
};

// The quotes make a space inside a name visible in the output.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.objectName << '"'; }

class GameManagerNameTest : public GameManagerTest, public ::testing::WithParamInterface<NameCase> {};

// The extra object is created before the first frame. In the "GameManager" case it is a second
// object with the manager's name, which shows that the rule goes by name and not by which object
// holds the manager.
TEST_P(GameManagerNameTest, OnlyTheObjectNamedExactlyGameManagerKeepsItsSound) {
  host::AudioSource* source = nullptr;
  StartLevel([] {}, [&](LevelFixture& f) {
    host::SceneObject& object = f.managerObject->scene().CreateObject(GetParam().objectName);
    source = &object.AddComponent<host::AudioSource>();
  });
  Press(host::Key::Escape);
  EXPECT_EQ(!source->mute, GetParam().keptUnmuted);
}

INSTANTIATE_TEST_SUITE_P(Names, GameManagerNameTest,
                         ::testing::Values(NameCase{"GameManager", true}, NameCase{"gameManager", false},
                                           NameCase{"GameManager2", false}, NameCase{"Game Manager", false},
                                           NameCase{"Clicks", false}));

TEST_F(GameManagerTest, DescribesItsFieldsAndTheSelection) {
  StartLevel([] { GameManager::SetModeRace(); });
  testing_support::ExpectDescribesItsFieldList(*level.manager);
  testing_support::FieldReader fields(*level.manager);
  // The selection statics and the pause flags, which the menu and the scripts read by name.
  for (const char* name : {"modeRace", "modeFreeRide", "modeTour", "typeDodge", "isPaused", "isSlowMotion"}) {
    EXPECT_TRUE(fields.Has(name)) << name;
  }
  EXPECT_EQ(fields.Number("modeRace"), 1.0);
  EXPECT_EQ(fields.Number("modeFreeRide"), 0.0);
  EXPECT_NEAR(*fields.Number("fixedDeltaTime"), 0.02, 1e-6);
}

}  // namespace
}  // namespace race

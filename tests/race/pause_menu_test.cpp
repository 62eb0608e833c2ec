/*
 * Drives the pause menu's restart and exit inside a running engine with two registered scenes. The
 * builder of "Level1" refills the fixture's pointers whenever that scene is loaded, so after a
 * restart they refer to the new level's objects. The tests check the immediate effects of a menu
 * call first, while the old scene is still current, and then run frames until the scene is
 * replaced.
 */
#include "race/pause_menu.h"

#include <gtest/gtest.h>

#include "host/core/scene_manager.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "level_fixture.h"
#include "support/field_reader.h"
#include "support/test_engine.h"

namespace race {
namespace {

// The stand-in level registered as "Level1", with a results panel and driving controls, and an
// empty "Main Menu" to go back to.
class PauseMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The selection is static and outlives scenes, so it is reset before the level is built and
    // again in TearDown, or one test's choice would leak into the next.
    race_test::ResetSelection();
    host.engine().scenes().Register("Main Menu", [](host::Scene& scene) { scene.CreateObject("Menu"); });
    // Also runs on a restart, overwriting `level`, `results` and `controls`.
    host.Load("Level1", [this](host::Scene& scene) {
      level = race_test::BuildLevelFixture(scene);
      results = &scene.CreateObject("LevelComplete");
      controls = &scene.CreateObject("MobileControls");
      level.pauseActions->levelComplete = results;
      level.pauseActions->mobileControls = controls;
      level.loadingScreen->SetActive(true);  // the menu hides it at its start
      ++builds;
    });
    host.Frames(1);
  }
  void TearDown() override { race_test::ResetSelection(); }

  void PauseWithEscape() {
    host::Input::TapKey(host::Key::Escape);
    host.Frames(1);
  }
  // Frames until the current scene is a different one than `before`.
  bool RunUntilReplaced(const host::Scene* before) {
    // Compares addresses, because a restarted level has the same name as the old one. `before` is
    // not dereferenced, so it may already be destroyed. Gives up after ten frames.
    for (int i = 0; i < 10; ++i) {
      host.Frames(1);
      if (&host.scene() != before) return true;
    }
    return false;
  }

  testing_support::TestEngine host;
  race_test::LevelFixture level;
  host::SceneObject* results = nullptr;
  host::SceneObject* controls = nullptr;
  int builds = 0;
};

TEST_F(PauseMenuTest, SceneStartTakesItsReferencesAndHidesTheLoadingScreen) {
  EXPECT_EQ(level.pauseActions->audioSource.Get(), level.clicks);
  EXPECT_EQ(level.pauseActions->gameManager.Get(), level.manager);
  EXPECT_FALSE(level.loadingScreen->activeSelf());
}

TEST_F(PauseMenuTest, RestartFromThePauseMenuStartsTheNewLevelAtFullSpeedWithSound) {
  PauseWithEscape();
  // The pause uses a tiny scale rather than zero.
  ASSERT_FLOAT_EQ(host::Time::TimeScale(), 0.00001f);
  const host::Scene* paused = &host.scene();
  level.pauseActions->Reset();
  // No frame has run since Reset(), so these pointers still belong to the old level.
  EXPECT_FALSE(results->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(level.loadingScreen->activeSelf());
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
  EXPECT_EQ(level.clicks->oneShotsPlayed(), 3);  // the pause's, then Reset's and ResumeGame's

  ASSERT_TRUE(RunUntilReplaced(paused));
  EXPECT_EQ(host.scene().name(), "Level1");
  // One build from SetUp and one from the restart.
  EXPECT_EQ(builds, 2);
  // Gives the new level a frame to start before its state is checked.
  host.Frames(1);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(host::Time::FixedDeltaTime(), host::Time::kDefaultFixedDeltaTime);
  EXPECT_FALSE(host::Input::cursorVisible());
  EXPECT_FALSE(level.manager->isPaused);
  EXPECT_FALSE(level.cameraSound->mute);
  EXPECT_FALSE(level.pausePanel->activeSelf());
}

TEST_F(PauseMenuTest, TheRestartedLevelKeepsTheSelection) {
  // Chosen after the first level was built with vehicle 1, so the vehicles checked below can only
  // come from the rebuilt level reading the static selection.
  GameManager::SetModeRace();
  GameManager::SetVehicleDodge();
  const host::Scene* first = &host.scene();
  level.pauseActions->Reset();
  ASSERT_TRUE(RunUntilReplaced(first));
  host.Frames(1);
  EXPECT_TRUE(level.dodge->activeSelf());
  EXPECT_FALSE(level.dodge2->activeSelf());
  for (auto* opponent : level.opponents) EXPECT_TRUE(opponent->activeSelf());
}

TEST_F(PauseMenuTest, ExitReturnsToTheMainMenuAtFullSpeed) {
  PauseWithEscape();
  const host::Scene* paused = &host.scene();
  level.pauseActions->Exit();
  EXPECT_FALSE(results->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(level.loadingScreen->activeSelf());
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(level.cameraSound->mute);
  // The same total as for a restart, the pause's own click included.
  EXPECT_EQ(level.clicks->oneShotsPlayed(), 3);
  ASSERT_TRUE(RunUntilReplaced(paused));
  EXPECT_EQ(host.scene().name(), "Main Menu");
}

TEST_F(PauseMenuTest, DescribesAllItsFields) {
  testing_support::FieldReader fields(*level.pauseActions);
  for (const char* name :
       {"gameManager", "loadingScreen", "mobileControls", "levelComplete", "buttonClickSound", "audioSource"}) {
    EXPECT_TRUE(fields.Has(name)) << name;
  }
}

}  // namespace
}  // namespace race

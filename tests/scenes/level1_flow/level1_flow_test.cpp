// The level flow built on a stand-in track: what it creates, how it is wired, and the level's
// flow driven as a player would (intro, go sign, pause button, pause menu, restart).

#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/physics/physics.h"
#include "host/render/camera.h"
#include "host/ui/button.h"
#include "host/render/draw_list.h"
#include "host/ui/minimap_overlay.h"
#include "host/ui/settings_panel.h"
#include "host/ui/ui_painter.h"
#include "presentation/smooth_follow_advanced.h"
#include "race/animation_play_at_start.h"
#include "race/game_manager.h"
#include "race/pause_menu.h"
#include "support/test_engine.h"
#include "vehicle/car_user_control.h"

namespace {

using level1_flow_test::BuildFlowLevel;

class Level1FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    level1_flow_test::ResetSelection();
    // Exit leads to this scene, so it has to be registered; one bare object is enough, as only the
    // scene's name is checked.
    host.engine().scenes().Register("Main Menu", [](host::Scene& scene) { scene.CreateObject("Menu"); });
    host.Load("Level1", [this](host::Scene& scene) {
      // The builder runs again on a restart, and refs to the scene before must not survive into
      // the new one.
      refs = {};
      BuildFlowLevel(scene, refs);
    });
  }
  void TearDown() override { level1_flow_test::ResetSelection(); }

  host::SceneObject& At(const char* path) {
    host::SceneObject* object = host.scene().FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Presses the button through its component, with no pointer or screen position involved. The
  // assertion is fatal for this helper only; the calling test goes on after it.
  void Click(const char* path) { ASSERT_TRUE(At(path).GetComponent<host::Button>()->Click()) << path; }
  // Takes a moment on the game clock and runs the difference, so successive calls name absolute
  // times: RunTo(10) after RunTo(3) adds about 7 s.
  void RunTo(double seconds) { host.Seconds(static_cast<float>(seconds - host::Time::GameTime())); }

  testing_support::TestEngine host;
  scenes::Level1Refs refs;
};

TEST_F(Level1FlowTest, TheGameManagerObjectCarriesTheManagerThePauseActionsAndTheClicks) {
  host::SceneObject& object = At("GameManager");
  EXPECT_EQ(refs.gameManager.Get(), &object);
  auto* manager = object.GetComponent<race::GameManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(refs.pauseActions.Get(), object.GetComponent<race::PauseMenu>());
  auto* clicks = object.GetComponent<host::AudioSource>();
  ASSERT_NE(clicks, nullptr);
  EXPECT_EQ(clicks->clip, &host::AudioClips::Click());
  EXPECT_EQ(manager->buttonClickSound, &host::AudioClips::Click());
  // Addresses are compared, not names: the manager must hold the very objects that the first part
  // put into the refs.
  EXPECT_EQ(manager->Dodge.Get(), refs.dodge.Get());
  EXPECT_EQ(manager->Dodge2.Get(), refs.dodge2.Get());
  EXPECT_EQ(manager->DodgeOpponent4.Get(), refs.opponents[3].Get());
  EXPECT_EQ(manager->Env.Get(), refs.environment.Get());
  EXPECT_EQ(manager->raceBounds.Get(), refs.raceBounds.Get());
  EXPECT_EQ(manager->pauseMenu.Get(), refs.pauseMenu.Get());
  EXPECT_EQ(manager->MyMapCanvas->gameObject().name(), "Minimap");
  EXPECT_EQ(refs.pauseActions->loadingScreen.Get(), refs.loadingScreen.Get());
}

TEST_F(Level1FlowTest, TheTemporaryCameraBecomesTheMainCameraWithTheChaseCamera) {
  // Exactly one object may carry the name, so the flow has to take over the temporary camera and
  // not add a second beside it.
  int named = 0;
  for (host::Camera* camera : host.scene().FindComponents<host::Camera>(true)) {
    named += camera->gameObject().name() == "Main Camera";
  }
  EXPECT_EQ(named, 1);
  host::SceneObject& camera = At("Main Camera");
  EXPECT_EQ(camera.tag(), "MainCamera");
  EXPECT_EQ(refs.mainCamera->gameObject().name(), "Main Camera");
  auto* follow = camera.GetComponent<presentation::SmoothFollowAdvanced>();
  ASSERT_NE(follow, nullptr);
  // The component holds a bit mask and the refs hold a layer index, hence LayerBit.
  EXPECT_EQ(follow->terrainLayer, host::Physics::LayerBit(refs.terrainLayer));
  auto* chime = camera.GetComponent<host::AudioSource>();
  ASSERT_NE(chime, nullptr);
  EXPECT_EQ(chime->clip, &host::AudioClips::Checkpoint());
  EXPECT_FALSE(chime->playOnAwake);
  host.Frames(1);
  EXPECT_EQ(host::Camera::main(), refs.mainCamera.Get());
  // SetUp chose vehicle 1, which is Dodge2, and its camera target is the one kept in
  // dodgeCamTarget; dodgeCamTarget2 belongs to Dodge.
  EXPECT_EQ(follow->target.object(), refs.dodgeCamTarget.Get());
}

TEST_F(Level1FlowTest, TheStartSequenceIsWiredToThisPartsObjects) {
  const race::AnimationPlayAtStart& intro = *refs.startSequence;
  EXPECT_EQ(intro.camera1->name(), "IntroCamera1");
  EXPECT_EQ(intro.camera2->name(), "IntroCamera2");
  EXPECT_EQ(intro.cameraSwitch->name(), "CameraSwitch");
  EXPECT_EQ(intro.positionCamera->name(), "PositionCamera");
  EXPECT_EQ(intro.go->name(), "Go");
  EXPECT_EQ(intro.enemyCar1.Get(), refs.opponents[0].Get());
  EXPECT_EQ(intro.enemyCar4.Get(), refs.opponents[3].Get());
  // The list starts with Dodge, which is vehicle 2, so an index here isn't the vehicle number
  // minus one.
  ASSERT_EQ(intro.player.size(), 2u);
  EXPECT_EQ(intro.player[0].Get(), refs.dodge.Get());
  EXPECT_EQ(intro.player[1].Get(), refs.dodge2.Get());
}

TEST_F(Level1FlowTest, TheMinimapShowsTheRouteAndAllSixCompetitors) {
  const auto& map = *At("HUD/PositionCamera/Minimap").GetComponent<host::MinimapOverlay>();
  // Two player vehicles and four opponents; the player vehicle that wasn't chosen is counted as
  // well.
  EXPECT_EQ(map.competitors.size(), 6u);
  host.Frames(1);
  EXPECT_EQ(map.playerTransform.object(), refs.dodge2.Get());  // vehicle 1 in free ride
}

TEST_F(Level1FlowTest, TheIntroRunsTheFlyOverThenTheSweepThenHandsOverToTheChaseCamera) {
  // The moments are picked inside the stages and not on their borders: 3 s is in the first shot,
  // 10 s in the second, 16.2 s just after the hand-over and 20.2 s after the go sign has gone.
  RunTo(3);
  EXPECT_TRUE(At("IntroCamera1").activeSelf());
  EXPECT_FALSE(At("IntroCamera2").activeSelf());
  EXPECT_FALSE(At("HUD/PositionCamera").activeSelf());
  RunTo(10);
  EXPECT_FALSE(At("IntroCamera1").activeSelf());
  EXPECT_TRUE(At("IntroCamera2").activeSelf());
  RunTo(16.2);
  EXPECT_FALSE(At("IntroCamera2").activeSelf());
  EXPECT_TRUE(At("HUD/Go").activeSelf());
  EXPECT_TRUE(At("HUD/PositionCamera").activeSelf());
  EXPECT_TRUE(refs.dodge2->GetComponent<vehicle::CarUserControl>()->enabled());
  RunTo(20.2);
  EXPECT_FALSE(At("HUD/Go").activeSelf());
}

TEST_F(Level1FlowTest, ThePauseButtonAndThePauseMenuDriveTheLevelManager) {
  // One frame first, so that the level has started before the click arrives.
  host.Frames(1);
  Click("HUD/PauseButton");
  EXPECT_TRUE(At("PauseCanvas/PauseMenu").activeSelf());
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 0.00001f);
  Click("PauseCanvas/PauseMenu/Card/Resume");
  EXPECT_FALSE(At("PauseCanvas/PauseMenu").activeSelf());
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
}

// Blending the whole screen costs a software rasteriser a full-screen pass each time: the race
// behind the pause menu is dimmed once, with the settings open over the menu too.
TEST_F(Level1FlowTest, ThePausedRaceIsDimmedByOneFullScreenBlend) {
  const auto fullScreenBlends = [this] {
    host::UiDrawList list;
    host::PaintUserInterface(&host.scene(), list);
    int count = 0;
    for (const host::UiDrawCommand& c : list.commands) {
      const bool whole = c.rect.min.x <= 0 && c.rect.min.y <= 0 && c.rect.max.x >= list.canvasSize.x &&
                         c.rect.max.y >= list.canvasSize.y;
      if (c.kind == host::UiDrawCommand::Kind::Quad && whole && c.color.a > 0) ++count;
    }
    return count;
  };
  RunTo(20.2);
  EXPECT_EQ(fullScreenBlends(), 0) << "racing";
  Click("HUD/PauseButton");
  host.Frames(1);
  EXPECT_EQ(fullScreenBlends(), 1) << "paused";
  Click("PauseCanvas/PauseMenu/Card/Settings");
  host.Frames(1);
  ASSERT_TRUE(At("PauseCanvas/SettingsPanel").activeSelf());
  EXPECT_EQ(fullScreenBlends(), 1) << "the settings over the pause menu";
}

TEST_F(Level1FlowTest, RestartFromThePauseMenuStartsAFreshLevelAtFullSpeed) {
  host.Frames(1);
  // Pauses with the key, where the test above uses the button, so both ways into the menu are
  // covered.
  host::Input::TapKey(host::Key::Escape);
  host.Frames(1);
  // The new scene is called Level1 too, so the name can't tell the two apart and the address is
  // compared instead.
  const host::Scene* paused = &host.scene();
  Click("PauseCanvas/PauseMenu/Card/Restart");
  EXPECT_TRUE(At("LoadingCanvas/LoadingScreen").activeSelf());
  // The scene change comes some frames after the click. The limit of 5 turns a restart that never
  // happens into a failure below instead of an endless loop.
  for (int i = 0; i < 5 && &host.scene() == paused; ++i) host.Frames(1);
  ASSERT_NE(&host.scene(), paused);
  host.Frames(1);
  EXPECT_EQ(host.scene().name(), "Level1");
  // The time scale is global and outlives the scene, so the restart has to undo the pause.
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(At("PauseCanvas/PauseMenu").activeSelf());
  EXPECT_FALSE(At("LoadingCanvas/LoadingScreen").activeSelf());
  EXPECT_FALSE(At("Main Camera").GetComponent<host::AudioSource>()->mute);
}

TEST_F(Level1FlowTest, ExitFromThePauseMenuGoesBackToTheMainMenu) {
  host.Frames(1);
  Click("HUD/PauseButton");
  Click("PauseCanvas/PauseMenu/Card/Exit");
  for (int i = 0; i < 5 && host.scene().name() == "Level1"; ++i) host.Frames(1);
  EXPECT_EQ(host.scene().name(), "Main Menu");
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
}

TEST_F(Level1FlowTest, TheButtonsNameTheOperationsTheyAreBoundTo) {
  auto names = [&](const char* path) { return At(path).GetComponent<host::Button>()->onClick.listenerNames(); };
  // Whole lists are compared, so a second listener on the same button would fail the test too.
  EXPECT_EQ(names("HUD/PauseButton"), std::vector<std::string>{"GameManager.PauseGame"});
  EXPECT_EQ(names("PauseCanvas/PauseMenu/Card/Resume"), std::vector<std::string>{"GameManager.ResumeGame"});
  EXPECT_EQ(names("PauseCanvas/PauseMenu/Card/Restart"), std::vector<std::string>{"PauseMenu.Reset"});
  EXPECT_EQ(names("PauseCanvas/PauseMenu/Card/Exit"), std::vector<std::string>{"PauseMenu.Exit"});
}

}  // namespace

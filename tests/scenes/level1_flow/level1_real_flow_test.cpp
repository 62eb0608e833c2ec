// The level flow on the real Level1: the selection turned into the scene, the chase camera over
// the real terrain, and a restart from the pause menu.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "flow_fixture.h"
#include "host/audio/audio_source.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/physics/terrain.h"
#include "host/render/camera.h"
#include "host/ui/button.h"
#include "presentation/smooth_follow_advanced.h"
#include "race/game_manager.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/scene_registry.h"
#include "scenes/track/track_layout.h"
#include "support/test_engine.h"

namespace {

using race::GameManager;

class Level1RealFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { level1_flow_test::ResetSelection(); }
  void TearDown() override { level1_flow_test::ResetSelection(); }

  void StartLevel(const std::function<void()>& select = [] {}) {
    select();
    host.engine().scenes().Register(scenes::kMainMenu, [](host::Scene& scene) { scene.CreateObject("Menu"); });
    host.Load(scenes::kLevel1, scenes::BuildLevel1Scene);
    host.Frames(1);
  }
  host::SceneObject& At(const char* path) {
    host::SceneObject* object = host.scene().FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  presentation::SmoothFollowAdvanced& Follow() {
    return *At("Main Camera").GetComponent<presentation::SmoothFollowAdvanced>();
  }

  testing_support::TestEngine host;
};

TEST_F(Level1RealFlowTest, TheFirstStartWithNoSelectionIsFreeRideWithVehicle1) {
  StartLevel();
  EXPECT_TRUE(At("Dodge2").activeSelf());
  EXPECT_FALSE(At("Dodge").activeSelf());
  for (const char* name : {"DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3", "DodgeOpponent4"}) {
    EXPECT_FALSE(At(name).activeSelf()) << name;
  }
  EXPECT_FALSE(At("RaceBounds").activeSelf());
  ASSERT_NE(Follow().target.object(), nullptr);
  EXPECT_EQ(Follow().target.object()->name(), "DodgeCamTarget");
}

TEST_F(Level1RealFlowTest, TourWithVehicle2RidesOnOpponent4) {
  StartLevel([] {
    GameManager::SetModeTour();
    GameManager::SetVehicleDodge();
  });
  host::SceneObject& camera = At("DodgeOpponent4/Main Camera");
  EXPECT_EQ(camera.transform().localPosition(), host::Vec3(0, 2.75f, -0.1f));
  EXPECT_FLOAT_EQ(camera.GetComponent<host::Camera>()->fieldOfView, 55.0f);
  EXPECT_FLOAT_EQ(camera.GetComponent<host::Camera>()->nearClipPlane, 0.2f);
  EXPECT_FALSE(At("Dodge").activeSelf());
  EXPECT_TRUE(At("RaceBounds").activeSelf());
}

TEST_F(Level1RealFlowTest, AfterTheIntroTheChaseCameraFollowsVehicle2AboveTheGround) {
  StartLevel([] {
    GameManager::SetModeRace();
    GameManager::SetVehicleDodge();
  });
  EXPECT_TRUE(At("Dodge").activeSelf());
  EXPECT_FALSE(At("Dodge2").activeSelf());
  host::Input::HoldAxis("Vertical", 1.0f, 30.0f);
  const scenes::TrackLayout& layout = scenes::Level1Layout();
  const host::Transform& camera = At("Main Camera").transform();
  const host::Transform& target = At("Dodge/DodgeCamTarget2").transform();
  const float floor = Follow().nearClipDistance + Follow().minimumHeight;
  for (int second = 16; second <= 24; ++second) {
    host.Seconds(static_cast<float>(second) - static_cast<float>(host::Time::GameTime()));
    const host::Vec3 p = camera.position();
    const host::Vec3 gap = p - target.position();
    EXPECT_NEAR(std::hypot(gap.x, gap.z), 8.25f, 0.01f) << "at " << second << " s";
    EXPECT_GE(p.y, layout.terrain.HeightAt(p.x, p.z) + floor - 0.05f) << "at " << second << " s";
    ASSERT_NE(Follow().terrain.Get(), nullptr);
  }
}

TEST_F(Level1RealFlowTest, RestartFromThePauseMenuStartsTheNewLevelAtFullSpeedWithSound) {
  StartLevel([] { GameManager::SetModeRace(); });
  host.Seconds(2);
  host::Input::TapKey(host::Key::Escape);
  host.Frames(1);
  ASSERT_FLOAT_EQ(host::Time::TimeScale(), 0.00001f);
  const host::Scene* paused = &host.scene();
  ASSERT_TRUE(At("PauseCanvas/PauseMenu/Card/Restart").GetComponent<host::Button>()->Click());
  for (int i = 0; i < 5 && &host.scene() == paused; ++i) host.Frames(1);
  ASSERT_NE(&host.scene(), paused);
  host.Frames(1);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(host::Input::cursorVisible());
  EXPECT_TRUE(At("IntroCamera1").activeSelf());  // the intro runs again from the start
  for (host::AudioSource* source : host.scene().FindComponents<host::AudioSource>()) {
    EXPECT_FALSE(source->mute) << source->gameObject().Path();
  }
}

}  // namespace

// The level flow on the real Level1: the selection turned into the scene, the chase camera over
// the real terrain, and a restart from the pause menu.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "flow_fixture.h"
#include "host/audio/audio_source.h"
#include "host/audio/audio_system.h"
#include "host/audio/null_audio_backend.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/physics/terrain.h"
#include "host/render/camera.h"
#include "host/ui/button.h"
#include "presentation/engine_sound.h"
#include "presentation/mouse_look_custom.h"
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

  // The selection must be made before the load, since the level is set up from it. The frame at
  // the end runs the start-up code, so a test sees the level with its vehicles already chosen.
  // Without an argument the selection stays as SetUp left it.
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
  // Free ride has no race, so the opponents and the race bounds are off.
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
  // The path is itself a check: the camera must hang beneath opponent 4 to be found.
  host::SceneObject& camera = At("DodgeOpponent4/Main Camera");
  EXPECT_EQ(camera.transform().localPosition(), host::Vec3(0, 2.75f, -0.1f));
  EXPECT_FLOAT_EQ(camera.GetComponent<host::Camera>()->fieldOfView, 55.0f);
  EXPECT_FLOAT_EQ(camera.GetComponent<host::Camera>()->nearClipPlane, 0.2f);
  EXPECT_FALSE(At("Dodge").activeSelf());
  EXPECT_TRUE(At("RaceBounds").activeSelf());
}

// Moves the pointer by (dx, dy) pixels and runs the frame that reads it.
void MovePointer(testing_support::TestEngine& host, float dx, float dy) {
  // The move is relative to where the pointer is now, so successive calls add up.
  host::Input::MoveMouse(host::Input::mousePosition() + host::Vec2(dx, dy));
  host.Frames(1);
}

// Where a local orientation looks, relative to the ride: degrees right of its forward, and up.
float HeadingOf(const host::Quat& q) {
  // Turns the forward axis, +z, by q; atan2(x, z) then gives 0 for straight ahead and 90 for +x.
  const host::Vec3 f = q * host::math::kForward;
  return std::atan2(f.x, f.z) * host::math::kRad2Deg;
}
// The turned forward vector has unit length, so its y is the sine of the pitch, negative when
// looking down.
float PitchOf(const host::Quat& q) { return std::asin((q * host::math::kForward).y) * host::math::kRad2Deg; }

void ExpectSameRotation(const host::Quat& found, const host::Quat& expected, const char* when) {
  // The angle between the two is measured because q and -q are the same rotation, which a check by
  // components would tell apart.
  EXPECT_LT(host::math::Angle(found, expected), 0.05f) << when;
}

TEST_F(Level1RealFlowTest, OnTheTourRideThePointerLooksAroundOnceTheIntroHasHandedOver) {
  StartLevel([] {
    GameManager::SetModeTour();
    GameManager::SetVehicleDodge();
  });
  host::Transform& camera = At("DodgeOpponent4/Main Camera").transform();
  const auto* look = camera.gameObject().GetComponent<presentation::MouseLookCustom>();
  ASSERT_NE(look, nullptr);
  // Gives the pointer a known place and lets a frame take it in, so the jump there isn't counted
  // in the moves measured below.
  host::Input::MoveMouse({640, 360});
  host.Frames(1);
  // Under the intro cameras the view isn't on screen: the pointer leaves it alone.
  const host::Quat onTheRide = camera.localRotation();
  MovePointer(host, 120, 0);
  EXPECT_FALSE(look->enabled());
  ExpectSameRotation(camera.localRotation(), onTheRide, "during the intro");

  host.Seconds(16.0f);
  // These two are fatal because the figures below mean nothing while the intro still runs or the
  // look is off.
  ASSERT_FALSE(At("IntroCamera1").activeInHierarchy());
  ASSERT_TRUE(look->enabled());
  ExpectSameRotation(camera.localRotation(), onTheRide, "at the hand-over");
  // The look starts from the ride's level heading, carrying the camera's downward pitch.
  const float startPitch = look->rotationY;
  // The look must begin with the pitch of the ride, or the view would jump at the first pointer
  // move.
  EXPECT_NEAR(startPitch, PitchOf(onTheRide), 0.01f);
  EXPECT_LT(startPitch, 0.0f);
  // 100 pixels right and 30 up: 0.1 axis units a pixel times the scene's 2 degrees a unit.
  MovePointer(host, 100, 30);
  // 100 * 0.1 * 2 = 20 degrees to the right and 30 * 0.1 * 2 = 6 degrees up, the latter on top of
  // the starting pitch.
  EXPECT_FLOAT_EQ(look->rotationX, 20.0f);
  EXPECT_FLOAT_EQ(look->rotationY, startPitch + 6.0f);
  const host::Quat turned = camera.localRotation();
  // Taking the difference cancels whatever heading the camera had on the ride.
  EXPECT_NEAR(HeadingOf(turned) - HeadingOf(onTheRide), 20.0f, 0.01f);
  EXPECT_NEAR(PitchOf(turned), startPitch + 6.0f, 0.01f);
  EXPECT_NEAR((turned * host::math::kRight).y, 0.0f, 1e-4f);  // the horizon stays level on the ride
  EXPECT_EQ(camera.localPosition(), host::Vec3(0, 2.75f, -0.1f));  // still riding where it was put

  // Paused, the cursor is out for the menu's buttons and the view stays put.
  host::Input::TapKey(host::Key::Escape);
  host.Frames(1);
  ASSERT_TRUE(host::Input::cursorVisible());
  // At the same rate this move would turn the view 60 degrees left and 40 down, so a look that
  // still listened would show.
  MovePointer(host, -300, -200);
  EXPECT_FALSE(look->enabled());
  ExpectSameRotation(camera.localRotation(), turned, "paused");
}

TEST_F(Level1RealFlowTest, OutsideTheTourTheChaseCameraKeepsTheViewAndThePointerTurnsNothing) {
  StartLevel([] { GameManager::SetModeRace(); });
  const auto* look = At("Main Camera").GetComponent<presentation::MouseLookCustom>();
  ASSERT_NE(look, nullptr);
  host.Seconds(16.0f);
  // Ten moves of 50 pixels would add up to 100 degrees at the tour's rate, yet both angles must
  // still be exactly 0.
  for (int i = 0; i < 10; ++i) MovePointer(host, 50, 20);
  EXPECT_FALSE(look->enabled());
  EXPECT_EQ(look->rotationX, 0.0f);
  EXPECT_EQ(look->rotationY, 0.0f);
  EXPECT_TRUE(Follow().enabled());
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
  // The lowest the camera may be above the terrain: the sum of two distances that the follow
  // component holds.
  const float floor = Follow().nearClipDistance + Follow().minimumHeight;
  // Checked once a second while the vehicle drives, so distance and height have to hold over
  // changing ground and not just at one spot.
  for (int second = 16; second <= 24; ++second) {
    host.Seconds(static_cast<float>(second) - static_cast<float>(host::Time::GameTime()));
    const host::Vec3 p = camera.position();
    const host::Vec3 gap = p - target.position();
    // hypot leaves out y, so this is the distance along the ground; the height is checked on its
    // own in the next statement.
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
  // The pause brought the cursor out for the menu, so the new level has to hide it again.
  EXPECT_FALSE(host::Input::cursorVisible());
  EXPECT_TRUE(At("IntroCamera1").activeSelf());  // the intro runs again from the start
  // The pause mutes sound, and that must not carry over into the new scene. The path in the
  // message tells which source stayed silent.
  for (host::AudioSource* source : host.scene().FindComponents<host::AudioSource>()) {
    EXPECT_FALSE(source->mute) << source->gameObject().Path();
  }
}

TEST_F(Level1RealFlowTest, EveryRacingBikeRunsItsEngineAndThePauseMutesThem) {
  // Set before the level is built, so that its sources already play into the backend that
  // engineVoices reads through Null().
  host::AudioSystem::SetBackend(nullptr);
  StartLevel([] { GameManager::SetModeRace(); });
  host.Seconds(2);
  // What the device was told for each racing bike's engine loop: null when it is not playing.
  const auto engineVoices = [&] {
    std::vector<const host::VoiceParams*> voices;
    for (auto* engine : host.scene().FindComponents<presentation::EngineSound>()) {
      // Vehicles that are switched off are skipped, so they neither count nor add a null to the
      // list.
      if (engine->isActiveAndEnabled()) voices.push_back(host::AudioSystem::Null()->Params(engine->source->mainVoice()));
    }
    return voices;
  };
  // Six vehicles less the player vehicle that wasn't chosen, which is inactive.
  ASSERT_EQ(engineVoices().size(), 5u) << "the player and four opponents";
  for (const host::VoiceParams* voice : engineVoices()) {
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->loop);
    EXPECT_FALSE(voice->mute);
    EXPECT_GE(voice->pitch, 1.0f);
  }

  host::Input::TapKey(host::Key::Escape);
  host.Frames(2);
  for (const host::VoiceParams* voice : engineVoices()) {
    ASSERT_NE(voice, nullptr) << "paused, the loop is kept";
    // Muted and not stopped: the voice lives through the pause, so resuming only has to lift the
    // mute.
    EXPECT_TRUE(voice->mute);
  }
  host::Input::TapKey(host::Key::Escape);
  host.Frames(2);
  for (const host::VoiceParams* voice : engineVoices()) EXPECT_FALSE(voice->mute);
  // The audio system is shared by the whole process, so the backend is closed here and not left to
  // the tests that follow.
  host::AudioSystem::Close();
}

}  // namespace

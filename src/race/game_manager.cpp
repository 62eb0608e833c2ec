#include "race/game_manager.h"

#include "host/ads/ad_service.h"
#include "host/core/scene.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/input/input.h"
#include "host/render/frozen_world.h"
#include "race/level_ads.h"
#include "race/level_camera.h"
#include "race/level_lineup.h"
#include "race/minimap_tracking.h"
#include "race/pause_control.h"
#include "race/quality_preset.h"
#include "race/scene_audio.h"
#include "race/upgrade_tuning.h"

namespace race {
namespace {

// The keys that pause and slow the level, read from the host's input when asked.
class LevelTimeKeys final : public TimeKeys {
 public:
  bool FocusLost() override { return host::Input::focusLostThisFrame(); }
  bool EscapeDown() override { return host::Input::GetKeyDown(host::Key::Escape); }
  bool F1Down() override { return host::Input::GetKeyDown(host::Key::F1); }
};

// The time changes are the level manager's own operations, which the pause menu calls too.
class LevelTimeChanges final : public TimeChanges {
 public:
  explicit LevelTimeChanges(GameManager& manager) : manager_(manager) {}
  void Pause() override { manager_.PauseGame(); }
  void Resume() override { manager_.ResumeGame(); }
  void EnterSlowMotion() override { manager_.SlowMotion(); }
  void ExitSlowMotion() override { manager_.SlowMotionExit(); }

 private:
  GameManager& manager_;
};

}  // namespace

void GameManager::Start() {
  audioSource = gameObject().GetComponent<host::AudioSource>();
  SetShown(Env, true);

  // Has to come before SetFollowerDodge and SetupSceneObjects, which use cam and follower and skip
  // their camera work when these are unset.
  host::Camera* mainCamera = MainCameraOf(scene());
  cam = mainCamera;
  if (mainCamera) {
    CullLayerBeyond(*mainCamera, kCulledLayer, kCulledLayerDistance);
    follower = mainCamera->gameObject().GetComponent<presentation::SmoothFollowAdvanced>();
  }

  // Nothing starts sounding by itself when its object is shown later (opponents, panels).
  allAudioSources = CollectAudioSources(scene());
  // Must run before SetupSceneObjects shows the opponents, or their sources could start playing as
  // they appear.
  for (const auto& source : allAudioSources) source->playOnAwake = false;

  SetShown(pauseMenu, false);
  host::Input::SetCursorVisible(false);
  // Update multiplies this stored step rather than the current one; otherwise the shrinking would
  // compound from frame to frame.
  fixedDeltaTime = host::Time::FixedDeltaTime();
  SetShown(raceBounds, modeRace || modeTour);

  // Runs in every mode; in tour mode SetupSceneObjects switches the follower off again afterwards.
  SetFollowerDodge();
  SetupSceneObjects();
  UpdateCar1Values();
  UpdateCar2Values();
  ApplyPaint();
  INVOKE(ChangeQuality, kQualityDelay);
  BannerCall();
}

void GameManager::SetFollowerDodge() {
  if (follower) ChaseBehind(*follower, (typeDodge ? DodgeCamTarget2 : DodgeCamTarget).Get());
}

void GameManager::SetupSceneObjects() {
  const Lineup lineup = LineupFor({modeRace, modeFreeRide, modeTour, typeDodge});
  if (lineup.tourCamera) {
    if (follower) follower->SetEnabled(false);
    if (cam) UseTourLens(*cam, kTourLens);
  }
  // The tour's bikes change with its camera: without a camera they stay as the scene has them.
  if (!lineup.tourCamera || cam) ShowLineup(lineup);
  if (MyMapCanvas) TrackPlayerOnMinimap(*MyMapCanvas, Dodge2.Get(), Dodge.Get());
}

void GameManager::ShowLineup(const Lineup& lineup) {
  if (lineup.vehicle2Shown) SetShown(Dodge, *lineup.vehicle2Shown);
  if (lineup.vehicle1Shown) SetShown(Dodge2, *lineup.vehicle1Shown);
  if (lineup.opponentsShown) {
    for (const auto* opponent : {&DodgeOpponent, &DodgeOpponent2, &DodgeOpponent3, &DodgeOpponent4}) {
      SetShown(*opponent, *lineup.opponentsShown);
    }
  }
  if (lineup.rideOnLastOpponent && cam && DodgeOpponent4) RideOn(*cam, *DodgeOpponent4, kTourLens);
}

void GameManager::UpdateCar1Values() { TuneVehicleFromUpgrades(Dodge.Get(), progress::kVehicle2Keys); }

void GameManager::UpdateCar2Values() { TuneVehicleFromUpgrades(Dodge2.Get(), progress::kVehicle1Keys); }

void GameManager::ApplyPaint() {
  PaintFromSelection({car1body.Get()}, materialCar1, progress::kVehicle1Keys);
  std::vector<host::SceneObject*> parts;
  for (const auto& part : car2body) parts.push_back(part.Get());
  PaintFromSelection(parts, materialCar2, progress::kVehicle2Keys);
}

void GameManager::Update() {
  LevelTimeKeys keys;
  LevelTimeChanges changes{*this};
  SwitchTimeModes({isPaused, isSlowMotion}, keys, changes);
  // Pause and slow motion shrink the physics step with the time scale; 1 restores it.
  host::Time::SetFixedDeltaTime(fixedDeltaTime * host::Time::TimeScale());
}

void GameManager::PlayClick() {
  if (audioSource) audioSource->PlayOneShot(buttonClickSound);
}

void GameManager::MuteAllButClicks(bool mute) {
  // Collected again at each call, so sources added since the last one are covered too.
  allAudioSources = CollectAudioSources(scene());
  MuteAllBut(allAudioSources, mute, kUnmutedObjectName);
}

void GameManager::PauseGame() {
  PlayClick();
  host::Input::SetCursorVisible(true);
  SetShown(pauseMenu, true);
  host::Time::SetTimeScale(kPausedTimeScale);
  // Nothing in the level moves behind the menu: the renderer may keep its picture.
  host::FrozenWorld::Hold();
  MuteAllButClicks(true);
  ShowInterstitialIfReady(host::Services::Find<host::AdService>());
}

void GameManager::ResumeGame() {
  PlayClick();
  isPaused = false;
  host::Input::SetCursorVisible(false);
  SetShown(pauseMenu, false);
  host::Time::SetTimeScale(1.0f);
  host::FrozenWorld::Release();
  MuteAllButClicks(false);
}

void GameManager::OnDestroy() { host::FrozenWorld::Release(); }

void GameManager::SlowMotion() {
  // At 0.025, one second of game time takes 40 real seconds. As with PauseGame, the flag is the
  // caller's to set.
  host::Time::SetTimeScale(kSlowMotionTimeScale);
  MuteAllButClicks(true);
}

void GameManager::SlowMotionExit() {
  isSlowMotion = false;
  host::Time::SetTimeScale(1.0f);
  MuteAllButClicks(false);
}

void GameManager::ChangeQuality() { ApplyQualityPreset(); }

void GameManager::BannerCall() { HideBannerIfShown(host::Services::Find<host::AdService>()); }

void GameManager::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace race

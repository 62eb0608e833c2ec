#include "race/game_manager.h"

#include "host/ads/ad_service.h"
#include "host/core/scene.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/input/input.h"
#include "host/render/frozen_world.h"
#include "race/level_camera.h"
#include "race/pause_control.h"
#include "race/quality_preset.h"
#include "race/scene_audio.h"
#include "race/upgrade_tuning.h"
#include "vehicle/car_controller.h"

namespace race {
namespace {

bool IsShown(const host::Ref<host::SceneObject>& object) { return object && object->activeInHierarchy(); }

void TuneVehicle(const host::Ref<host::SceneObject>& vehicleObject, const progress::VehicleKeys& keys) {
  if (!vehicleObject) return;
  // Found on a hidden vehicle too: both vehicles are tuned at every level start.
  if (auto* car = vehicleObject->GetComponent<vehicle::CarController>()) TuneFromUpgrades(*car, keys);
}

// Materials are not scene objects: dumps name them, as renderers do.
void WriteMaterials(host::FieldSink& out, const std::array<host::Ref<host::Material>, 2>& paints) {
  out.BeginArray();
  for (const auto& paint : paints) {
    if (paint) {
      out.String(paint->name);
    } else {
      out.Null();
    }
  }
  out.EndArray();
}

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

  host::Camera* mainCamera = MainCameraOf(scene());
  cam = mainCamera;
  if (mainCamera) {
    CullLayerBeyond(*mainCamera, kCulledLayer, kCulledLayerDistance);
    follower = mainCamera->gameObject().GetComponent<presentation::SmoothFollowAdvanced>();
  }

  // Nothing starts sounding by itself when its object is shown later (opponents, panels).
  allAudioSources = CollectAudioSources(scene());
  for (const auto& source : allAudioSources) source->playOnAwake = false;

  SetShown(pauseMenu, false);
  host::Input::SetCursorVisible(false);
  fixedDeltaTime = host::Time::FixedDeltaTime();
  SetShown(raceBounds, modeRace || modeTour);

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

void GameManager::ShowVehicles(bool withOpponents) {
  SetShown(Dodge, typeDodge);
  SetShown(Dodge2, !typeDodge);
  for (const auto* opponent : {&DodgeOpponent, &DodgeOpponent2, &DodgeOpponent3, &DodgeOpponent4}) {
    SetShown(*opponent, withOpponents);
  }
}

void GameManager::RideOnOpponent() {
  if (follower) follower->SetEnabled(false);
  if (!cam) return;
  UseTourLens(*cam, kTourLens);
  if (!typeDodge) return;  // vehicle 1 in tour mode: the camera stays where the scene put it
  SetShown(Dodge, false);
  for (const auto* opponent : {&DodgeOpponent, &DodgeOpponent2, &DodgeOpponent3, &DodgeOpponent4}) {
    SetShown(*opponent, true);
  }
  if (DodgeOpponent4) RideOn(*cam, *DodgeOpponent4, kTourLens);
}

void GameManager::SetupSceneObjects() {
  if (modeRace) {
    ShowVehicles(true);
  } else if (modeFreeRide) {
    ShowVehicles(false);
  } else if (modeTour) {
    RideOnOpponent();
  }
  TrackOnMinimap();
}

void GameManager::TrackOnMinimap() {
  if (!MyMapCanvas) return;
  // Vehicle 1 wins when both happen to be shown.
  if (IsShown(Dodge)) MyMapCanvas->playerTransform = &Dodge->transform();
  if (IsShown(Dodge2)) MyMapCanvas->playerTransform = &Dodge2->transform();
}

void GameManager::UpdateCar1Values() { TuneVehicle(Dodge, progress::kVehicle2Keys); }

void GameManager::UpdateCar2Values() { TuneVehicle(Dodge2, progress::kVehicle1Keys); }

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
  if (auto* ads = host::Services::Find<host::AdService>(); ads && ads->IsInterstitialReady()) ads->ShowInterstitial();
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
  host::Time::SetTimeScale(kSlowMotionTimeScale);
  MuteAllButClicks(true);
}

void GameManager::SlowMotionExit() {
  isSlowMotion = false;
  host::Time::SetTimeScale(1.0f);
  MuteAllButClicks(false);
}

void GameManager::ChangeQuality() { ApplyQualityPreset(); }

void GameManager::BannerCall() {
  if (auto* ads = host::Services::Find<host::AdService>(); ads && ads->IsBannerShown()) ads->HideBanner();
}

void GameManager::Describe(host::FieldSink& out) const {
  out.Field("modeRace", modeRace);
  out.Field("modeFreeRide", modeFreeRide);
  out.Field("modeTour", modeTour);
  out.Field("typeDodge", typeDodge);
  out.Field("cam", cam);
  out.Field("car1body", car1body);
  out.Field("car2body", car2body);
  out.Key("materialCar1");
  WriteMaterials(out, materialCar1);
  out.Key("materialCar2");
  WriteMaterials(out, materialCar2);
  out.Field("Dodge", Dodge);
  out.Field("Dodge2", Dodge2);
  out.Field("DodgeOpponent", DodgeOpponent);
  out.Field("DodgeOpponent2", DodgeOpponent2);
  out.Field("DodgeOpponent3", DodgeOpponent3);
  out.Field("DodgeOpponent4", DodgeOpponent4);
  out.Field("DodgeCamTarget", DodgeCamTarget);
  out.Field("DodgeCamTarget2", DodgeCamTarget2);
  out.Field("follower", follower);
  out.Field("pauseMenu", pauseMenu);
  out.Field("isPaused", isPaused);
  out.Field("fixedDeltaTime", fixedDeltaTime);
  out.Field("allAudioSources", allAudioSources);
  out.Field("raceBounds", raceBounds);
  out.Field("isSlowMotion", isSlowMotion);
  out.Field("Env", Env);
  out.Key("buttonClickSound");
  host::WriteValue(out, buttonClickSound);
  out.Field("MyMapCanvas", MyMapCanvas);
  out.Field("audioSource", audioSource);
}

}  // namespace race

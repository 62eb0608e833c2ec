#include "race/animation_play_at_start.h"

#include "host/render/quality_settings.h"
#include "race/game_manager.h"
#include "race/quality_preset.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace race {
namespace {

// Enables the component on the object itself; on a hidden vehicle it runs once that is shown.
template <class T>
void EnableOn(const host::Ref<host::SceneObject>& object) {
  // An unset reference, or an object without the component, is passed over, so a level may leave
  // slots empty.
  if (!object) return;
  if (T* component = object->GetComponent<T>()) component->SetEnabled(true);
}

}  // namespace

void AnimationPlayAtStart::Start() {
  // Only these four are hidden here; camera1, the flash, the go sign and the position panel stay
  // as the scene has them.
  SetShown(mobileControl, false);
  SetShown(arrow, false);
  SetShown(positionCamera, false);
  SetShown(camera2, false);
  // The flash comes up at 5.5 s and the cut follows at 6 s, hidden behind it; CameraSwitchOff ends
  // the flash at 6.5 s.
  INVOKE(CameraSwitchFun, kFirstCut - kFlashLead);
  INVOKE(Camera1Off, kFirstCut);
  INVOKE(ChangeQuality, kQualityDelay);
}

void AnimationPlayAtStart::CameraSwitchFun() {
  host::QualitySettings::SetQualityLevel(0, true);  // the preset's first step alone, before the cut
  SetShown(cameraSwitch, true);
  INVOKE(ChangeQuality, kQualityDelay);
  INVOKE(CameraSwitchOff, kFlashLength);
}

void AnimationPlayAtStart::CameraSwitchOff() {
  SetShown(cameraSwitch, false);
  INVOKE(ChangeQuality, kQualityDelay);
}

void AnimationPlayAtStart::Camera1Off() {
  SetShown(camera1, false);
  SetShown(camera2, true);
  INVOKE(ChangeQuality, kQualityDelay);
  INVOKE(Camera2Off, kSecondCamera);
  // Counted from the first cut at 6 s: the flash returns at 6 + 8.5 = 14.5 s, and Camera2Off cuts
  // at 15 s in the middle of it.
  INVOKE(CameraSwitchFun, kSecondCamera - kFlashLead);
}

void AnimationPlayAtStart::Camera2Off() {
  SetShown(camera2, false);
  SetShown(positionCamera, true);
  SetShown(arrow, true);
  SetShown(mobileControl, true);
  // Both player vehicles get their input here, so this step needs no knowledge of which one was
  // selected.
  for (const auto& vehicleObject : player) EnableOn<vehicle::CarUserControl>(vehicleObject);
  TurnOnAICar();
  INVOKE(ChangeQuality, kQualityDelay);
  INVOKE(GoOn, kGoDelay);
}

void AnimationPlayAtStart::TurnOnAICar() {
  SetShown(positionPanel, true);
  for (const auto* enemy : {&enemyCar1, &enemyCar2, &enemyCar3, &enemyCar4}) {
    EnableOn<vehicle::CarAIControl>(*enemy);
    EnableOn<vehicle::WaypointProgressTracker>(*enemy);
  }
  INVOKE(ChangeQuality, kQualityDelay);
}

void AnimationPlayAtStart::GoOn() {
  SetShown(positionPanel, true);
  SetShown(go, true);
  INVOKE(ChangeQuality, kQualityDelay);
  INVOKE(GoOFF, kGoLength);
}

void AnimationPlayAtStart::GoOFF() {
  SetShown(go, false);
  INVOKE(ChangeQuality, kQualityDelay);
}

void AnimationPlayAtStart::ChangeQuality() { ApplyQualityPreset(); }

void AnimationPlayAtStart::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace race

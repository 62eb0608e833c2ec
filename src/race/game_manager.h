#pragma once
// The level manager of "Level1". Its static fields are the scene-mode and vehicle part of the
// menu selection: the menu's buttons write them through the setters below, the level reads them
// at its scene start. They outlive scene loads and are never persisted.
//
// At scene start it turns the selection into the scene (which vehicle, which opponents, where
// the camera is), tunes and paints both player vehicles, hides the banner and asks for the
// quality preset a second later. While the level runs, Escape pauses and resumes, F1 enters
// and leaves slow motion, losing the window's focus pauses, and the physics step follows the
// time scale.
//
// It keeps the operations and fields of the level manager and hands the jobs to collaborators:
// which bikes the selection starts with (level_lineup), the camera (level_camera), what the
// minimap follows (minimap_tracking), the sound (scene_audio), when to pause or slow down
// (pause_control), the quality preset (quality_preset), the tuning and paint from the upgrades
// (upgrade_tuning) and the banner and interstitial requests (level_ads).

#include <array>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/material_names.h"
#include "host/ui/minimap_overlay.h"
#include "presentation/smooth_follow_advanced.h"
#include "race/level_camera.h"
#include "race/level_lineup.h"

namespace race {

class GameManager : public host::Component {
  DL_COMPONENT(GameManager)
 public:
  /// scene mode with the four opponents shown
  static inline bool modeRace = false;
  /// free ride: the player drives alone (the selection at process start)
  static inline bool modeFreeRide = true;
  /// tour: the camera rides on an opponent
  static inline bool modeTour = false;
  /// player vehicle: false vehicle 1 (level object Dodge2), true vehicle 2 (Dodge)
  static inline bool typeDodge = false;

  // Each scene-mode setter leaves exactly one of the three mode flags true.
  static void SetModeRace() {
    modeRace = true;
    modeFreeRide = false;
    modeTour = false;
  }
  static void SetModeFreeRide() {
    modeRace = false;
    modeFreeRide = true;
    modeTour = false;
  }
  static void SetModeTour() {
    modeRace = false;
    modeFreeRide = false;
    modeTour = true;
  }
  static void SetVehicleDodge() { typeDodge = true; }    // vehicle 2
  static void SetVehicleDodge1() { typeDodge = false; }  // vehicle 1

  // --- fields, in the level editor's order ----------------------------------------------------
  host::Ref<host::Camera> cam;                                ///< the main camera, taken at scene start
  host::Ref<host::SceneObject> car1body;                      ///< vehicle 1's painted body
  std::vector<host::Ref<host::SceneObject>> car2body;         ///< vehicle 2's painted body parts
  std::array<host::Ref<host::Material>, 2> materialCar1;      ///< paint 1 and paint 2 of vehicle 1
  std::array<host::Ref<host::Material>, 2> materialCar2;      ///< paint 1 and paint 2 of vehicle 2
  host::Ref<host::SceneObject> Dodge;                         ///< vehicle 2
  host::Ref<host::SceneObject> Dodge2;                        ///< vehicle 1
  host::Ref<host::SceneObject> DodgeOpponent;
  host::Ref<host::SceneObject> DodgeOpponent2;
  host::Ref<host::SceneObject> DodgeOpponent3;
  host::Ref<host::SceneObject> DodgeOpponent4;                ///< the opponent the tour camera rides on
  host::Ref<host::SceneObject> DodgeCamTarget;                ///< camera target of vehicle 1
  host::Ref<host::SceneObject> DodgeCamTarget2;               ///< camera target of vehicle 2
  host::Ref<presentation::SmoothFollowAdvanced> follower;     ///< chase camera on cam's object, taken at scene start
  host::Ref<host::SceneObject> pauseMenu;                     ///< pause menu panel; may be unset
  bool isPaused = false;                                      ///< paused by the Escape key
  float fixedDeltaTime = 0.0f;                                ///< physics step as configured, seconds
  std::vector<host::Ref<host::AudioSource>> allAudioSources;  ///< sources found by the last collection
  host::Ref<host::SceneObject> raceBounds;                    ///< shown with opponents or in tour mode
  bool isSlowMotion = false;
  host::Ref<host::SceneObject> Env;                           ///< environment root; may be unset
  const host::AudioClip* buttonClickSound = nullptr;          ///< click of pause and resume
  host::Ref<host::MinimapOverlay> MyMapCanvas;                ///< minimap whose tracked transform is set here
  host::Ref<host::AudioSource> audioSource;                   ///< source on the own object, taken at scene start

  static constexpr float kPausedTimeScale = 0.00001f;  ///< not 0: physics keeps tiny steps
  static constexpr float kSlowMotionTimeScale = 0.025f;
  static constexpr float kQualityDelay = 1.0f;         ///< seconds after scene start
  static constexpr int kCulledLayer = 10;              ///< props, not drawn beyond kCulledLayerDistance
  static constexpr float kCulledLayerDistance = 80.0f;
  /// the tour camera's lens and its place on DodgeOpponent4
  static inline const TourLens kTourLens{};
  /// the audio on the object of this name is never muted (it plays the clicks)
  static constexpr const char* kUnmutedObjectName = "GameManager";

  void Start() override;
  void Update() override;
  void OnDestroy() override;  // a level left while paused leaves no still world behind

  void SetFollowerDodge();
  void SetupSceneObjects();
  void UpdateCar1Values();  // tunes Dodge (vehicle 2) from the car2 upgrade keys
  void UpdateCar2Values();  // tunes Dodge2 (vehicle 1) from the car1 upgrade keys
  void PauseGame();
  void ResumeGame();
  void SlowMotion();
  void SlowMotionExit();
  void ChangeQuality();
  void BannerCall();

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("modeRace", self.modeRace);
    visit("modeFreeRide", self.modeFreeRide);
    visit("modeTour", self.modeTour);
    visit("typeDodge", self.typeDodge);
    visit("cam", self.cam);
    visit("car1body", self.car1body);
    visit("car2body", self.car2body);
    visit("materialCar1", host::MaterialNames{self.materialCar1});
    visit("materialCar2", host::MaterialNames{self.materialCar2});
    visit("Dodge", self.Dodge);
    visit("Dodge2", self.Dodge2);
    visit("DodgeOpponent", self.DodgeOpponent);
    visit("DodgeOpponent2", self.DodgeOpponent2);
    visit("DodgeOpponent3", self.DodgeOpponent3);
    visit("DodgeOpponent4", self.DodgeOpponent4);
    visit("DodgeCamTarget", self.DodgeCamTarget);
    visit("DodgeCamTarget2", self.DodgeCamTarget2);
    visit("follower", self.follower);
    visit("pauseMenu", self.pauseMenu);
    visit("isPaused", self.isPaused);
    visit("fixedDeltaTime", self.fixedDeltaTime);
    visit("allAudioSources", self.allAudioSources);
    visit("raceBounds", self.raceBounds);
    visit("isSlowMotion", self.isSlowMotion);
    visit("Env", self.Env);
    visit("buttonClickSound", self.buttonClickSound);
    visit("MyMapCanvas", self.MyMapCanvas);
    visit("audioSource", self.audioSource);
  }

 private:
  void ApplyPaint();
  void ShowLineup(const Lineup& lineup);  // the bikes of the selection (level_lineup)
  // Collects the scene's audio sources afresh and sets the mute flag of every one that is not
  // on the object named "GameManager".
  void MuteAllButClicks(bool mute);
  void PlayClick();
};

}  // namespace race

#pragma once
// A tiny stand-in for Level1 with everything the level manager, the start sequence and the pause
// menu are wired to: the "GameManager" object, the main camera with its chase camera, the two
// player vehicles with their camera targets and paints, four opponents, race bounds, the pause
// panel, the environment and the minimap. Vehicles are bare objects with a drive model; no
// physics is involved.

#include <array>

#include "host/audio/audio_source.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/mesh_renderer.h"
#include "host/ui/minimap_overlay.h"
#include "presentation/smooth_follow_advanced.h"
#include "race/game_manager.h"
#include "race/pause_menu.h"
#include "vehicle/car_controller.h"

namespace race_test {

struct LevelFixture {
  host::SceneObject* managerObject = nullptr;  ///< named "GameManager"
  race::GameManager* manager = nullptr;
  race::PauseMenu* pauseActions = nullptr;
  host::AudioSource* clicks = nullptr;         ///< on "GameManager"
  host::Camera* camera = nullptr;              ///< "Main Camera", tagged "MainCamera"
  presentation::SmoothFollowAdvanced* follower = nullptr;
  host::AudioSource* cameraSound = nullptr;    ///< on the main camera
  host::SceneObject* dodge = nullptr;          ///< vehicle 2
  host::SceneObject* dodge2 = nullptr;         ///< vehicle 1
  vehicle::CarController* car2 = nullptr;      ///< on Dodge
  vehicle::CarController* car1 = nullptr;      ///< on Dodge2
  host::SceneObject* camTarget = nullptr;      ///< DodgeCamTarget, under Dodge2
  host::SceneObject* camTarget2 = nullptr;     ///< DodgeCamTarget2, under Dodge
  std::array<host::SceneObject*, 4> opponents{};
  std::array<host::AudioSource*, 4> engines{};  ///< one engine source per opponent
  host::SceneObject* raceBounds = nullptr;
  host::SceneObject* pausePanel = nullptr;
  host::SceneObject* loadingScreen = nullptr;
  host::SceneObject* env = nullptr;            ///< hidden in the scene; the manager shows it
  host::MinimapOverlay* minimap = nullptr;
  host::MeshRenderer* car1Body = nullptr;
  std::array<host::MeshRenderer*, 2> car2Body{};
  std::array<host::Material*, 2> paints1{};
  std::array<host::Material*, 2> paints2{};
};

// Builds the stand-in level into `scene` and wires the level manager and the pause menu.
LevelFixture BuildLevelFixture(host::Scene& scene);

// Scene values the drive models start with, so tests can tell written from untouched.
inline constexpr float kSceneTopspeed = 111.0f;
inline constexpr float kSceneTorque = 1111.0f;
inline constexpr float kSceneSteerHelper = 0.11f;

// Back to the selection of a fresh process: free ride with vehicle 1.
void ResetSelection();

}  // namespace race_test

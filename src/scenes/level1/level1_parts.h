#pragma once
// Level1 is assembled in three parts, each in its own files:
//   1. the track and the vehicles (terrain, road, route, props, the six quad bikes and their
//      drivers) — level1_track.cpp, level1_vehicles.cpp;
//   2. the level flow (the "GameManager" object with the level manager and pause menu, the main
//      camera with the chase camera, the intro cameras and flash, the go sign, the pause menu
//      panel) — level1_flow.cpp;
//   3. the race (checkpoint and finish gates, the race director and its HUD: speed, gear, speed
//      lights, distance and arrow, positions, survival timer, on-screen controls, results panel)
//      — level1_race.cpp.
// Each part reads what the earlier ones built from Level1Refs and adds its own objects to it.

#include <array>
#include <vector>

#include "host/core/object.h"
#include "host/core/scene.h"

namespace host {
class Camera;
class Canvas;
class Material;
}  // namespace host

namespace race {
class AnimationPlayAtStart;
class PauseMenu;
}  // namespace race

namespace vehicle {
class CarController;
class CarAIControl;
class CarUserControl;
class WaypointCircuit;
class WaypointProgressTracker;
}  // namespace vehicle

namespace scenes {

struct TrackLayout;

struct Level1Refs {
  const TrackLayout* layout = nullptr;

  // Part 1: track and vehicles.
  host::Ref<host::SceneObject> environment;     ///< "Env": terrain, road, props
  host::Ref<host::SceneObject> raceBounds;      ///< fences along the road, shown with opponents
  host::Ref<vehicle::WaypointCircuit> circuit;  ///< the route every driver follows
  host::Ref<host::SceneObject> dodge;           ///< vehicle 2, tagged "pick"
  host::Ref<host::SceneObject> dodge2;          ///< vehicle 1, tagged "pick"
  host::Ref<host::SceneObject> dodgeCamTarget;  ///< camera target of vehicle 1
  host::Ref<host::SceneObject> dodgeCamTarget2; ///< camera target of vehicle 2
  host::Ref<host::SceneObject> car1body;        ///< body of vehicle 1 that takes its paint
  std::vector<host::Ref<host::SceneObject>> car2body;  ///< body parts of vehicle 2
  std::array<host::Material*, 2> materialCar1{};       ///< paint 1 and paint 2 of vehicle 1
  std::array<host::Material*, 2> materialCar2{};       ///< paint 1 and paint 2 of vehicle 2
  std::array<host::Ref<host::SceneObject>, 4> opponents;  ///< DodgeOpponent .. DodgeOpponent4, "enemy1".."enemy4"
  int terrainLayer = 8;                         ///< layer of the terrain tiles (camera ground probe)
  int propLayer = 10;                           ///< props culled beyond 80 units
  int fenceLayer = 11;                          ///< the fences' collision walls
  int wheelLayer = 12;                          ///< the bikes' wheels, whose rays never find a fence

  // Part 2: level flow.
  host::Ref<host::SceneObject> gameManager;     ///< the object named "GameManager"
  host::Ref<host::Camera> mainCamera;
  host::Ref<host::SceneObject> hudCanvas;       ///< the canvas the HUD elements go under
  host::Ref<host::SceneObject> pauseButton;
  host::Ref<host::SceneObject> pauseMenu;
  host::Ref<host::SceneObject> loadingScreen;         ///< shown by restart and exit while the next scene loads
  /// the intro; part 3 sets its arrow, mobileControl and positionPanel
  host::Ref<race::AnimationPlayAtStart> startSequence;
  /// restart and exit (on "GameManager"); part 3 sets its mobileControls and levelComplete and
  /// binds the results panel's buttons to Reset and Exit
  host::Ref<race::PauseMenu> pauseActions;
};

// The scene builder registered as "Level1" calls these in order.
void BuildLevel1Track(host::Scene& scene, Level1Refs& refs);
void BuildLevel1Vehicles(host::Scene& scene, Level1Refs& refs);
void BuildLevel1Flow(host::Scene& scene, Level1Refs& refs);
void BuildLevel1Race(host::Scene& scene, Level1Refs& refs);
void BuildLevel1Ambient(host::Scene& scene, Level1Refs& refs);  // level1_ambient.h

}  // namespace scenes

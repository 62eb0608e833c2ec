/*
 * Builds the level inside the test's own process and steps it frame by frame. The launch selection
 * outlives a scene, so it is applied before each load and put back once the scenes are unloaded.
 */
#include "level1_race_fixture.h"

#include "host/core/time.h"
#include "host/math/noise.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_scene.h"

namespace level1_race_test {

Level1RaceScene::~Level1RaceScene() {
  engine.engine().scenes().UnloadAll();
  scenes::LaunchOptions processStart;  // free ride with vehicle 1 and checkpoint rules
  processStart.sceneMode = "freeride";
  processStart.vehicle = 1;
  processStart.rules = "checkpoint";
  scenes::ApplyLaunchOptions(processStart);
}

void Level1RaceScene::Build(const std::string& rules, bool autopilot) {
  // Seeded before the load, so draws made while building repeat too.
  host::math::Random::Shared().Seed(7);
  scenes::LaunchOptions options;
  options.rules = rules;
  options.sceneMode = "race";
  options.vehicle = 1;
  options.autopilot = autopilot;
  scenes::ApplyLaunchOptions(options);
  engine.Load("Level1", scenes::BuildLevel1Scene);
  engine.Frames(1);
}

host::SceneObject& Level1RaceScene::Find(const std::string& path) {
  host::SceneObject* object = scene().FindByPath(path);
  if (!object) ADD_FAILURE() << "no object at " << path;
  // A missing object fails the test but still yields a placeholder to refer to.
  return object ? *object : scene().CreateObject("missing " + path);
}

race::checkpointDistance& Level1RaceScene::director() {
  return *Find("RaceDirector").GetComponent<race::checkpointDistance>();
}

// Stops on the first frame at or past the time.
void Level1RaceScene::RunUntil(double gameSeconds) {
  while (host::Time::GameTime() < gameSeconds) engine.Frames(1);
}

}  // namespace level1_race_test

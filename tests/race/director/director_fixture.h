#pragma once
// A small race for the director's tests: the race director with every heads-up reference it
// drives, two player stand-ins and four opponents (plain objects carrying a drive model), and
// three checkpoint markers 100 m apart along +z. Nothing moves by itself; tests place the
// competitors and pump frames by hand.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "host/core/services.h"
#include "host/ui/text.h"
#include "race/race_director.h"
#include "race/race_report.h"
#include "support/fake_ad_service.h"
#include "support/test_engine.h"
#include "vehicle/car_controller.h"

namespace director_tests {

using testing_support::FakeAdService;

enum class Rules { Race, Checkpoint, Survival };
const char* RulesName(Rules rules);

class DirectorTest : public ::testing::Test {
 protected:
  DirectorTest();
  ~DirectorTest() override;

  // Sets the menu selection (race scene mode unless free ride), builds the race and runs its
  // scene start. The player stands at the origin, the opponents in a row behind.
  void StartRace(Rules rules, bool freeRide = false);

  void Frames(int count) { engine.Frames(count); }
  // Runs frames until the game clock reads `seconds` since the race started.
  void RunUntil(double seconds);
  double GameTime() const;

  // Puts a competitor on the z axis, `metres` before the current checkpoint.
  void PlaceBeforeCheckpoint(host::SceneObject& competitor, float metres);
  // Orders the field along the route: the player `metres` before the checkpoint, opponent k at
  // `opponents[k]`.
  void PlaceField(float player, std::array<float, 4> opponents);

  vehicle::CarController& PlayerCar() { return *players[0]->GetComponent<vehicle::CarController>(); }
  float Torque(int opponent) const;
  bool Shown(const host::Ref<host::SceneObject>& object) const { return object && object->activeInHierarchy(); }
  bool LabelShown(const host::Ref<host::Text>& label) const { return label && label->gameObject().activeInHierarchy(); }
  int LitLights() const;
  std::array<std::string, 5> LabelTexts() const;
  host::KeyValueStore& store() { return engine.store(); }

  testing_support::TestEngine engine;
  FakeAdService ads;
  race::checkpointDistance* director = nullptr;
  race::RaceReport* report = nullptr;
  std::array<host::SceneObject*, 2> players{};
  std::array<host::SceneObject*, 4> opponents{};
  std::vector<host::SceneObject*> gates;

 private:
  void BuildScene(host::Scene& scene);
  void BuildHud(host::Scene& scene, host::SceneObject& hud);
  double startTime_ = 0.0;
  host::ScopedService<host::AdService> provided_{&ads};
};

inline constexpr float kGateSpacing = 100.0f;  ///< metres between the checkpoint markers

}  // namespace director_tests

#pragma once
// Level1's first part alone (track and vehicles) in a hand-pumped engine: what the level editor
// would have laid out before the level flow and the race are added. Built for a race with
// opponents unless a derived fixture asks for free ride, where the opponents wait in the paddock.

#include <gtest/gtest.h>

#include "race/game_manager.h"
#include "scenes/level1/level1_parts.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/track/track_layout.h"
#include "support/test_engine.h"

namespace level1_test {

class TrackAndVehicles : public ::testing::Test {
 protected:
  void SetUp() override {
    race::GameManager::modeFreeRide = freeRide_;
    scene_ = &engine_.Load("Level1 part 1", [this](host::Scene& scene) {
      refs_.layout = &scenes::Level1Layout();
      scenes::BuildLevel1Track(scene, refs_);
      scenes::BuildLevel1Vehicles(scene, refs_);
    });
    race::GameManager::modeFreeRide = true;  // the process start's selection
  }

  host::SceneObject& Find(const char* name) const {
    host::SceneObject* found = scene_->FindByName(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  const scenes::TrackLayout& layout() const { return *refs_.layout; }

  bool freeRide_ = false;
  testing_support::TestEngine engine_;
  host::Scene* scene_ = nullptr;
  scenes::Level1Refs refs_;
};

}  // namespace level1_test

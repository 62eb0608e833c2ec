#pragma once
// The real Level1 built in this process, with the menu selection a test asks for, and small
// lookups into it.

#include <string>

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "race/race_director.h"
#include "support/test_engine.h"

namespace level1_race_test {

class Level1RaceScene : public ::testing::Test {
 protected:
  ~Level1RaceScene() override;

  // Sets the selection as the command line would and builds the level; runs its first frame.
  void Build(const std::string& rules, bool autopilot = false);

  host::Scene& scene() { return engine.scene(); }
  host::SceneObject& Find(const std::string& path);
  race::checkpointDistance& director();
  void RunUntil(double gameSeconds);

  testing_support::TestEngine engine;
};

}  // namespace level1_race_test

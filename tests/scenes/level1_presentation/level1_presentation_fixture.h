#pragma once
// The real Level1 in this process, raced with the race rules and the computer driving the
// player's bike as --autopilot would, and lookups of what the presentation puts on it.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "presentation/ik_control.h"
#include "support/test_engine.h"

namespace level1_presentation_test {

// One arm of one rider: where its wrist is and where it reaches for.
struct RiderArm {
  host::SceneObject* vehicle = nullptr;
  presentation::IKControl* ik = nullptr;

  float WristToGrip() const;
  std::string Name() const;  ///< "Dodge2/UpperArmL"
};

class Level1Presentation : public ::testing::Test {
 protected:
  ~Level1Presentation() override;

  // Selects race rules with `vehicle` (1 or 2) and the autopilot, builds the level on a fresh
  // engine (game time from zero, as in a new process) and runs its first frame.
  void Build(int vehicle = 1);

  testing_support::TestEngine& engine() { return *engine_; }
  host::Scene& scene() { return engine().scene(); }
  host::SceneObject& Find(const std::string& path);
  // The four opponents and the player's vehicle that races (the other one stays hidden).
  std::vector<host::SceneObject*> RacingVehicles();
  std::vector<RiderArm> RacingArms();
  void RunUntil(double gameSeconds);

  std::optional<testing_support::TestEngine> engine_;
};

// Degrees a handlebar stands turned from straight ahead on its steering head.
float HandlebarTurn(const host::SceneObject& vehicle);

}  // namespace level1_presentation_test

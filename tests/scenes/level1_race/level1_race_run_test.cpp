// Level1's race running in this process: the HUD coming up when the intro ends, a checkpoint
// taken on the real track, and a finish that brings the results.

#include "host/core/time.h"
#include "host/physics/rigidbody.h"
#include "host/store/key_value_store.h"
#include "level1_race_fixture.h"
#include "progress/keys.h"
#include "race/race_readouts.h"
#include "vehicle/car_controller.h"

namespace level1_race_test {
namespace {

using race::checkpointDistance;

// Puts a vehicle, at rest, a metre above the middle of a gate.
void Teleport(host::SceneObject& vehicle, const host::SceneObject& gate) {
  vehicle.transform().SetPositionAndRotation(gate.transform().position() + host::Vec3{0, 1, 0},
                                             gate.transform().rotation());
  if (auto* body = vehicle.GetComponent<host::Rigidbody>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
}

TEST_F(Level1RaceScene, WhenTheIntroEndsTheHudShowsTheRace) {
  Build("race");
  const checkpointDistance& d = director();
  EXPECT_FALSE(d.directionArrow->activeInHierarchy());
  EXPECT_FALSE(Find("HUD/PositionPanel").activeInHierarchy());
  RunUntil(16.5);
  EXPECT_TRUE(d.directionArrow->activeInHierarchy());
  EXPECT_TRUE(d.mobileControl->activeInHierarchy());
  EXPECT_TRUE(Find("HUD/PositionPanel").activeInHierarchy());
  EXPECT_EQ(d.positionDisText[0]->text.empty(), false);

  const host::Vec3 target = d.checkpoints[0]->transform().position();
  const host::Transform& arrow = d.directionArrow->transform();
  EXPECT_GT(host::math::Dot(arrow.forward(), host::math::Normalized(target - arrow.position())), 0.99f);
  EXPECT_EQ(d.disText->text, race::DistanceReadout(checkpointDistance::distance));
  const auto& car = *scene().FindByName("Dodge2")->GetComponent<vehicle::CarController>();
  EXPECT_EQ(d.speedText->text, race::SpeedReadout(car.speed));
}

TEST_F(Level1RaceScene, ThePlayerTakingTheFirstCheckpointScoresAndBringsUpTheNext) {
  Build("checkpoint");
  RunUntil(2.0);
  checkpointDistance& d = director();
  const host::Ref<host::SceneObject> first = d.checkpoints[0];
  Teleport(*scene().FindByName("Dodge2"), *first);
  RunUntil(2.2);
  EXPECT_FALSE(first);
  EXPECT_EQ(checkpointDistance::i, 1);
  EXPECT_EQ(checkpointDistance::checkpointScorePlayer, 1);
  EXPECT_TRUE(d.checkpoints[1]->activeSelf());
  EXPECT_EQ(d.check, 1);
}

TEST_F(Level1RaceScene, TheFinishBringsTheResultsAndPaysOnce) {
  Build("race");
  RunUntil(2.0);
  checkpointDistance& d = director();
  checkpointDistance::i = static_cast<int>(d.checkpoints.size()) - 1;  // every checkpoint taken
  RunUntil(2.1);
  ASSERT_TRUE(d.checkpoints.back()->activeSelf());  // the finish line now counts
  Teleport(*scene().FindByName("Dodge2"), *d.checkpoints.back());
  RunUntil(2.3);
  EXPECT_TRUE(checkpointDistance::gameComplete);
  EXPECT_TRUE(d.levelCompletePanel->activeInHierarchy());

  RunUntil(5.5);  // the pass due at 5 seconds is the results pass
  EXPECT_TRUE(d.BG->activeInHierarchy());
  EXPECT_TRUE(d.youWin->activeSelf() || d.youLose->activeSelf());
  const int coins = engine.store().GetInt(progress::kCoins, 0);
  EXPECT_TRUE(coins == 100 || coins == 1000) << coins;  // no checkpoint was scored
  EXPECT_FALSE(d.points->activeInHierarchy());
  EXPECT_TRUE(d.restart->activeInHierarchy());
  RunUntil(12.0);
  EXPECT_EQ(engine.store().GetInt(progress::kCoins, 0), coins);
}

}  // namespace
}  // namespace level1_race_test

// The checkpoint and finish triggers on real physics: bodies teleported into trigger boxes as
// wide as the road, a main camera carrying the checkpoint chime.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/audio/audio_system.h"
#include "host/audio/null_audio_backend.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/physics/box_collider.h"
#include "host/physics/rigidbody.h"
#include "host/render/camera.h"
#include "race/checkpoint_collect.h"
#include "race/race_complete.h"
#include "race/race_director.h"
#include "support/test_engine.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace {

using race::checkpointDistance;

// Fields stand in the order the cases below list them: player first, then opponents 1 to 4. The
// defaulted comparison checks all five, so a point given to the wrong racer fails as clearly as a
// missing one.
struct Scores {
  int player, enemy1, enemy2, enemy3, enemy4;
  bool operator==(const Scores&) const = default;
};

// Copies the five static counters at the moment of the call; steps run afterwards do not change a
// snapshot already taken.
Scores CurrentScores() {
  return {checkpointDistance::checkpointScorePlayer, checkpointDistance::checkpointScoreEnemy1,
          checkpointDistance::checkpointScoreEnemy2, checkpointDistance::checkpointScoreEnemy3,
          checkpointDistance::checkpointScoreEnemy4};
}

class TriggersTest : public ::testing::Test {
 protected:
  TriggersTest() {
    host::AudioSystem::SetBackend(nullptr);
    // These are static members, so what one test leaves in them would still be there for the next.
    // They go back to zero before the scene loads.
    checkpointDistance::i = 0;
    checkpointDistance::gameComplete = false;
    checkpointDistance::checkpointScorePlayer = checkpointDistance::checkpointScoreEnemy1 = 0;
    checkpointDistance::checkpointScoreEnemy2 = checkpointDistance::checkpointScoreEnemy3 = 0;
    checkpointDistance::checkpointScoreEnemy4 = 0;
    // Build() fills the raw pointers below from inside this call. That works because the
    // constructor body runs after their nullptr initializers, which would otherwise wipe them
    // again.
    scene = &engine.Load("Triggers", [this](host::Scene& s) { Build(s); });
    Steps(2);
  }
  // The finish tests leave this static flag true, and it must not reach whatever runs next in the
  // same process.
  ~TriggersTest() override { checkpointDistance::gameComplete = false; }

  void Build(host::Scene& s) {
    host::SceneObject& camera = s.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<host::Camera>();
    chime = &camera.AddComponent<host::AudioSource>();
    chime->clip = &host::AudioClips::Checkpoint();
    // The chime has to stay silent at load, or Chimes() and isPlaying() would no longer speak for
    // the gates alone.
    chime->playOnAwake = false;
    // The two gates are 100 m apart along z and 2 m deep, so a body put into one cannot touch the
    // other.
    checkpoint = &Gate(s, "Checkpoint", {0, 3, 50});
    checkpoint->AddComponent<race::CheckpointCollect>();
    finish = &Gate(s, "Finish", {0, 3, -50});
    auto& line = finish->AddComponent<race::RaceComplete>();
    panel = &s.CreateObject("LevelComplete");
    // Hidden at the start, so finding it active later proves that the finish showed it.
    panel->SetActive(false);
    line.levelCompletePanel = panel;
    for (const char* name : {"Dodge2", "Dodge"}) {
      host::SceneObject& vehicle = s.CreateObject(name);
      // The vehicles begin in the racing state: player input on, computer driver and waypoint
      // tracker off. The finish has to flip all three, so each is visible as a change.
      vehicle.AddComponent<vehicle::CarUserControl>();
      vehicle.AddComponent<vehicle::CarAIControl>().SetEnabled(false);
      vehicle.AddComponent<vehicle::WaypointProgressTracker>().SetEnabled(false);
      line.player.emplace_back(&vehicle);
      players.push_back(&vehicle);
    }
  }

  // A trigger box across a 12 m road: 16 m wide, 6 m tall, 2 m deep.
  static host::SceneObject& Gate(host::Scene& s, const char* name, host::Vec3 at) {
    host::SceneObject& gate = s.CreateObject(name);
    gate.transform().SetPosition(at);
    auto& box = gate.AddComponent<host::BoxCollider>();
    box.size = {16, 6, 2};
    box.isTrigger = true;
    return gate;
  }

  // A 1 m body floating out of the way, moved about by hand.
  host::Rigidbody& Body(const std::string& tag, host::Vec3 at = {40, 3, 0}) {
    // The running number keeps names distinct when a tag is used twice. The default spot at x = 40
    // is far outside the gates, whose sides end at x = 8, and without gravity the body keeps its
    // height of 3 m, halfway up a gate.
    host::SceneObject& o = scene->CreateObject("Body " + tag + std::to_string(bodies++));
    o.SetTag(tag);
    o.transform().SetPosition(at);
    o.AddComponent<host::BoxCollider>().size = {1, 1, 1};
    auto& body = o.AddComponent<host::Rigidbody>();
    body.useGravity = false;
    return body;
  }

  // Each frame lasts exactly one fixed time step, so the count can be read as physics steps.
  void Steps(int count) { engine.Frames(count, host::Time::FixedDeltaTime()); }
  // Teleports the body and then steps, since the overlap is only found when physics runs. The 3 m
  // offset along x is well within the gate's half width of 8 m. The body is left standing inside
  // the gate, so a test that needs a second entry must move it out first.
  void MoveInto(host::Rigidbody& body, const host::SceneObject& gate) {
    body.transform().SetPosition(gate.transform().position() + host::Vec3{3, 0, 0});
    Steps(3);
  }
  int Chimes() const { return host::AudioSystem::Null()->PlayCount(host::AudioClips::Checkpoint().name()); }

  testing_support::TestEngine engine;
  host::Scene* scene = nullptr;
  host::AudioSource* chime = nullptr;
  host::SceneObject* checkpoint = nullptr;
  host::SceneObject* finish = nullptr;
  host::SceneObject* panel = nullptr;
  std::vector<host::SceneObject*> players;
  int bodies = 0;
};

TEST_F(TriggersTest, TheFirstEntryAdvancesTheChainScoresByTagChimesAndRemovesTheGate) {
  struct Case {
    const char* tag;
    Scores scores;
  };
  // Tags must match exactly: "Pick" and "enemy5" still advance the chain and chime, but earn
  // nobody a point.
  const Case cases[] = {
      {"pick", {1, 0, 0, 0, 0}},   {"enemy1", {0, 1, 0, 0, 0}}, {"enemy2", {0, 0, 1, 0, 0}},
      {"enemy3", {0, 0, 0, 1, 0}}, {"enemy4", {0, 0, 0, 0, 1}},
      {"prop", {0, 0, 0, 0, 0}},   {"Pick", {0, 0, 0, 0, 0}},   {"enemy5", {0, 0, 0, 0, 0}},
  };
  // Grows by one per case, because the play count is not reset between rounds while the chain
  // index and the scores are.
  int expectedChimes = 0;
  for (const Case& c : cases) {
    checkpointDistance::i = 0;
    checkpointDistance::checkpointScorePlayer = checkpointDistance::checkpointScoreEnemy1 = 0;
    checkpointDistance::checkpointScoreEnemy2 = checkpointDistance::checkpointScoreEnemy3 = 0;
    checkpointDistance::checkpointScoreEnemy4 = 0;
    host::SceneObject& gate = Gate(*scene, "Gate", {0, 3, 100});
    gate.AddComponent<race::CheckpointCollect>();
    // Entering the gate destroys it, so the plain reference must not be used after MoveInto(). The
    // Ref can still be asked, and turns false once the object is gone.
    const host::Ref<host::SceneObject> handle(&gate);
    host::Rigidbody& body = Body(c.tag);
    MoveInto(body, gate);
    scene->Destroy(body.gameObject());  // out of the way of the next gate
    Steps(1);
    EXPECT_EQ(checkpointDistance::i, 1) << c.tag;
    EXPECT_EQ(CurrentScores(), c.scores) << c.tag;
    EXPECT_EQ(Chimes(), ++expectedChimes) << c.tag;
    EXPECT_FALSE(handle) << c.tag;  // taken gates are gone
  }
}

TEST_F(TriggersTest, ALoosePropAdvancesTheChainWithoutScoring) {
  MoveInto(Body("Untagged"), *checkpoint);
  EXPECT_EQ(checkpointDistance::i, 1);
  EXPECT_EQ(CurrentScores(), (Scores{0, 0, 0, 0, 0}));
  // The sound comes from the camera's source and therefore plays on although the gate has been
  // removed.
  EXPECT_TRUE(chime->isPlaying());
}

TEST_F(TriggersTest, AnOpponentFirstTakesTheCheckpointFromThePlayer) {
  // Copied beforehand, because the first entry destroys the checkpoint and its transform with it.
  const host::Vec3 at = checkpoint->transform().position();
  MoveInto(Body("enemy2"), *checkpoint);
  Body("pick", at);  // arrives where the gate was
  Steps(3);
  EXPECT_EQ(checkpointDistance::i, 1);
  EXPECT_EQ(CurrentScores(), (Scores{0, 0, 1, 0, 0}));
}

TEST_F(TriggersTest, TwoBodiesArrivingInOneStepTakeTheCheckpointOnce) {
  host::Rigidbody& first = Body("enemy1");
  host::Rigidbody& second = Body("pick");
  // Both bodies are placed before any step runs, so physics meets them together. At x = -3 and x =
  // 3 the 1 m boxes lie 5 m apart and do not push each other.
  first.transform().SetPosition(checkpoint->transform().position() + host::Vec3{-3, 0, 0});
  second.transform().SetPosition(checkpoint->transform().position() + host::Vec3{3, 0, 0});
  Steps(3);
  EXPECT_EQ(checkpointDistance::i, 1);
  // Which body is served first is left open: one point for either passes, a point for both gives 2
  // and fails.
  EXPECT_EQ(CurrentScores().player + CurrentScores().enemy1, 1);
}

TEST_F(TriggersTest, TheFinishEndsTheRaceAndHandsThePlayerVehiclesToTheComputer) {
  // An opponent crosses first here; the race ends for the player all the same.
  MoveInto(Body("enemy3"), *finish);
  EXPECT_TRUE(checkpointDistance::gameComplete);
  EXPECT_TRUE(panel->activeSelf());
  for (host::SceneObject* vehicle : players) {
    EXPECT_FALSE(vehicle->GetComponent<vehicle::CarUserControl>()->enabled()) << vehicle->name();
    EXPECT_TRUE(vehicle->GetComponent<vehicle::CarAIControl>()->enabled()) << vehicle->name();
    EXPECT_TRUE(vehicle->GetComponent<vehicle::WaypointProgressTracker>()->enabled()) << vehicle->name();
  }
  EXPECT_EQ(CurrentScores(), (Scores{0, 0, 0, 0, 0}));  // no score, no sound, nothing removed
  EXPECT_EQ(Chimes(), 0);
  EXPECT_EQ(checkpointDistance::i, 0);
}

TEST_F(TriggersTest, EnteringTheFinishAgainChangesNothing) {
  host::Rigidbody& winner = Body("pick");
  MoveInto(winner, *finish);
  // Stays true only as long as the finish object exists, which shows that the line, unlike a
  // checkpoint, survives being entered.
  const host::Ref<host::SceneObject> line(finish);
  // Stepping outside first makes the next move a fresh entry; a body that never left would not
  // enter again.
  winner.transform().SetPosition({40, 3, 0});
  Steps(3);
  MoveInto(winner, *finish);   // the same body again
  MoveInto(Body("enemy1"), *finish);  // and another
  EXPECT_TRUE(line);
  EXPECT_TRUE(checkpointDistance::gameComplete);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(players[0]->GetComponent<vehicle::CarUserControl>()->enabled());
  EXPECT_EQ(CurrentScores(), (Scores{0, 0, 0, 0, 0}));
  EXPECT_EQ(Chimes(), 0);
}

TEST_F(TriggersTest, StaticThingsAndHiddenGatesNeverTrigger) {
  host::SceneObject& rock = scene->CreateObject("Rock");
  rock.transform().SetPosition(checkpoint->transform().position());
  // A collider without a Rigidbody: it overlaps the gate from the start, yet must not count as an
  // arrival.
  rock.AddComponent<host::BoxCollider>();
  Steps(3);
  EXPECT_EQ(checkpointDistance::i, 0);

  checkpoint->SetActive(false);  // a checkpoint that is not current yet
  MoveInto(Body("pick"), *checkpoint);
  EXPECT_EQ(checkpointDistance::i, 0);
}

}  // namespace

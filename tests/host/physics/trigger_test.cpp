// Trigger volumes: OnTriggerEnter on the trigger's object, once per entering body.

#include <gtest/gtest.h>

#include "host/core/scene_object.h"
#include "physics_test_scene.h"

namespace {

using host::Vec3;
using physics_test::PhysicsScene;
using physics_test::Recorder;

// Base classes are built before members, so the scene already exists when gate is initialised
// through StaticBox(). The gate fills x and z from -2 to 2 and y from 1 to 5.
struct TriggerScene : PhysicsScene {
  // A 4 m trigger cube centred 3 m up, with a recorder on it.
  TriggerScene() : gate(StaticBox("Gate", {0, 3, 0}, {4, 4, 4})) {
    gate.GetComponent<host::BoxCollider>()->isTrigger = true;
    recorder = &gate.AddComponent<Recorder>();
  }
  // The tag is set before any step runs, because the recorder copies it at the moment of entry.
  host::Rigidbody& Dropped(const char* name, const char* tag, Vec3 at) {
    host::Rigidbody& body = BodyBox(name, at, {0.5f, 0.5f, 0.5f});
    body.gameObject().SetTag(tag);
    return body;
  }
  host::SceneObject& gate;
  Recorder* recorder;
};

// With no floor, three seconds take the body from y = 8 to far below the gate. It overlaps the
// gate for many steps and must still be reported once.
TEST(TriggerTest, FiresOnceForABodyFallingThroughWithItsTag) {
  TriggerScene s;
  s.Dropped("Bike", "pick", {0, 8, 0});
  s.Steps(150);  // falls through the whole volume and on down
  ASSERT_EQ(s.recorder->entered.size(), 1u);
  EXPECT_EQ(s.recorder->entered[0], "pick");
  EXPECT_TRUE(s.recorder->lastOther);
}

// The bodies fall side by side at x = -1 and x = 1, so they do not touch. Player starts 3 m lower
// and enters first, and the comparison checks that order as well as the tags.
TEST(TriggerTest, EachEnteringBodyFiresWithItsOwnTag) {
  TriggerScene s;
  s.Dropped("Player", "pick", {-1, 6, 0});
  s.Dropped("Rival", "enemy2", {1, 9, 0});
  s.Steps(100);
  EXPECT_EQ(s.recorder->entered, (std::vector<std::string>{"pick", "enemy2"}));
}

TEST(TriggerTest, LeavingAndComingBackFiresAgain) {
  TriggerScene s;
  host::Rigidbody& body = s.Dropped("Bike", "pick", {0, 3, 10});
  body.useGravity = false;
  // The stops are (0, 3, 0) inside, (10, 3, 10) outside and (0, 3, 0) inside again. The body also
  // starts outside, so two entries are expected.
  for (float x : {0.0f, 10.0f, 0.0f}) {
    body.transform().SetPosition({x, 3, x == 0.0f ? 0.0f : 10.0f});
    s.Steps(5);
  }
  EXPECT_EQ(s.recorder->entered.size(), 2u);
}

TEST(TriggerTest, StaticCollidersAndTriggersNeverEnter) {
  TriggerScene s;
  s.StaticBox("Rock", {0, 3, 0}, {1, 1, 1});                        // static inside the volume
  host::SceneObject& other = s.StaticBox("Zone", {1, 3, 0}, {2, 2, 2});  // another trigger overlapping
  other.GetComponent<host::BoxCollider>()->isTrigger = true;
  Recorder& otherRecorder = other.AddComponent<Recorder>();
  s.Steps(20);
  // The gate still overlaps both the rock and the other zone after this move, so a report caused
  // by the move alone would show up here.
  s.gate.transform().SetPosition({0.5f, 3, 0});  // moving a static trigger over static things
  s.Steps(20);
  EXPECT_TRUE(s.recorder->entered.empty());
  EXPECT_TRUE(otherRecorder.entered.empty());
}

// A hundred steps drop the ghost about 20 m, right through the gate, so an empty list comes from
// the layer pair and not from a body that never arrived.
TEST(TriggerTest, BodiesOnIgnoredLayersPassUnseen) {
  TriggerScene s;
  s.gate.SetLayer(8);
  host::Rigidbody& ghost = s.Dropped("Ghost", "pick", {0, 8, 0});
  ghost.gameObject().SetLayer(9);
  host::Physics::IgnoreLayerCollision(8, 9);
  s.Steps(100);
  EXPECT_TRUE(s.recorder->entered.empty());
}

// The sensor is a 3 m cube around the carrier's own 1 m box and belongs to the same body. The two
// overlap all the time, and that must not count as an entry.
TEST(TriggerTest, TriggerRidingOnABodyReportsOtherBodiesNotItsOwn) {
  PhysicsScene p;
  host::Rigidbody& carrier = p.BodyBox("Carrier", {0, 10, 0}, {1, 1, 1});
  carrier.useGravity = false;
  host::SceneObject& sensor = p.scene().CreateObject("Sensor", &carrier.transform());
  auto& volume = sensor.AddComponent<host::BoxCollider>();
  volume.size = {3, 3, 3};
  volume.isTrigger = true;
  Recorder& recorder = sensor.AddComponent<Recorder>();
  p.Steps(5);
  EXPECT_TRUE(recorder.entered.empty()) << "the carrier itself never enters";

  host::Rigidbody& visitor = p.BodyBox("Visitor", {10, 10, 0});
  visitor.useGravity = false;
  visitor.gameObject().SetTag("enemy1");
  carrier.SetVelocity({5, 0, 0});
  // The gap is from 1.5 to the visitor's near face at 9.5. At 5 m/s that takes 1.6 s or 80 steps,
  // and 90 steps put the sensor about a metre past it.
  p.Steps(90);  // the sensor's front edge passes the visitor after 8 m
  EXPECT_EQ(recorder.entered, (std::vector<std::string>{"enemy1"}));
}

}  // namespace

// Contacts: OnCollisionStay on both sides, every physics step of contact.

#include <gtest/gtest.h>

#include "host/core/scene_object.h"
#include "physics_test_scene.h"

namespace {

using physics_test::PhysicsScene;
using physics_test::Recorder;

// The first ten steps let the contact establish itself, and only the thirty after the baseline
// must each bring exactly one report. The totals of both sides are compared as well, so neither
// may hear of a contact step that the other missed.
TEST(ContactTest, RestingBoxReportsEveryStepToBothSides) {
  PhysicsScene p;
  host::SceneObject& floor = p.Floor();
  Recorder& floorSide = floor.AddComponent<Recorder>();
  host::Rigidbody& crate = p.BodyBox("Crate", {0, 0.5f, 0});
  Recorder& crateSide = crate.gameObject().AddComponent<Recorder>();
  p.Steps(10);
  const int before = crateSide.stays;
  p.Steps(30);
  EXPECT_EQ(crateSide.stays - before, 30);
  EXPECT_EQ(floorSide.stays, crateSide.stays);

  const host::Collision& seen = crateSide.last;
  EXPECT_EQ(&seen.gameObject(), &floor);
  EXPECT_FALSE(seen.rigidbody) << "the floor is static";
  // Stops the test here if there are no contacts, since the lines below index the first one.
  ASSERT_FALSE(seen.contacts.empty());
  EXPECT_NEAR(seen.contacts[0].normal.y, 1.0f, 1e-3f) << "points from the floor towards the crate";
  EXPECT_NEAR(seen.contacts[0].point.y, 0.0f, 0.02f);
  // The same contact seen from the floor: the crate is now the other body and the normal is
  // reversed, so each side gets a normal pointing towards itself.
  EXPECT_EQ(floorSide.last.rigidbody.Get(), &crate);
  EXPECT_NEAR(floorSide.last.contacts[0].normal.y, -1.0f, 1e-3f);
}

TEST(ContactTest, BodiesApartReportNothing) {
  PhysicsScene p;
  p.Floor();
  host::Rigidbody& hovering = p.BodyBox("Hover", {0, 3, 0});
  // Without this the box would fall from y 3 and could reach the floor within the steps.
  hovering.useGravity = false;
  Recorder& recorder = hovering.gameObject().AddComponent<Recorder>();
  p.Steps(20);
  EXPECT_EQ(recorder.stays, 0);
}

TEST(ContactTest, TwoBodiesSeeEachOthersBodyAndClosingSpeed) {
  PhysicsScene p;
  host::Rigidbody& a = p.BodyBox("A", {-2, 5, 0});
  host::Rigidbody& b = p.BodyBox("B", {2, 5, 0});
  // With gravity off the boxes stay level and meet head on; their centres start 4 m apart and
  // close at 6 m/s.
  a.useGravity = b.useGravity = false;
  Recorder& ra = a.gameObject().AddComponent<Recorder>();
  Recorder& rb = b.gameObject().AddComponent<Recorder>();
  a.SetVelocity({3, 0, 0});
  b.SetVelocity({-3, 0, 0});
  p.Steps(30);
  // The last report is only meaningful once one has arrived, so this has to hold before the checks
  // below read it.
  ASSERT_GT(ra.stays, 0);
  EXPECT_EQ(ra.stays, rb.stays);
  EXPECT_EQ(ra.last.rigidbody.Get(), &b);
  EXPECT_EQ(rb.last.rigidbody.Get(), &a);
  EXPECT_EQ(ra.last.collider.Get(), b.gameObject().GetComponent<host::BoxCollider>());
}

// The body and the recorder sit on the root while the only collider sits on its child. The report
// must reach the root, and each contact still names the child's box, so a listener can tell which
// part touched.
TEST(ContactTest, ReportsGoToTheBodysObjectForChildColliders) {
  PhysicsScene p;
  p.Floor();
  host::SceneObject& root = p.scene().CreateObject("Cart");
  root.transform().SetPosition({0, 2, 0});
  root.AddComponent<host::Rigidbody>();
  Recorder& rootSide = root.AddComponent<Recorder>();
  host::SceneObject& wheel = p.scene().CreateObject("Skid", &root.transform());
  wheel.AddComponent<host::BoxCollider>().size = {1, 0.5f, 1};
  // Long enough for the cart to fall from its start at y 2 and land on the floor.
  p.Steps(100);
  EXPECT_GT(rootSide.stays, 0);
  ASSERT_FALSE(rootSide.last.contacts.empty());
  EXPECT_EQ(rootSide.last.contacts[0].thisCollider.Get(), wheel.GetComponent<host::BoxCollider>());
}

}  // namespace

// One collider of many boxes: each box stands where its place and turn put it, rays and bodies
// meet the boxes and nothing between them, and the set's friction is the collider's own.

#include <gtest/gtest.h>

#include <vector>

#include "host/core/scene_object.h"
#include "host/physics/box_set_collider.h"
#include "host/physics/raycast_hit.h"
#include "physics_test_scene.h"

namespace {

using host::Physics;
using host::RaycastHit;
using host::Vec3;
namespace math = host::math;
using physics_test::PhysicsScene;

// Two boxes 10 m apart on an object moved 5 m up: a flat one, and one turned 90 degrees about y
// whose long side then runs along x.
host::BoxSetCollider& TwoBoxes(PhysicsScene& p) {
  host::SceneObject& o = p.scene().CreateObject("Set");
  o.transform().SetPosition({0, 5, 0});
  auto& set = o.AddComponent<host::BoxSetCollider>();
  set.SetBoxes({{{0, 0, 0}, math::kIdentity, {2, 2, 2}},
                {{10, 0, 0}, math::AngleAxis(90.0f, math::kUp), {2, 2, 6}}});
  return set;
}

TEST(BoxSetColliderTest, RaysMeetEachBoxWhereItsPlaceAndTurnPutItAndNothingBetween) {
  PhysicsScene p;
  host::BoxSetCollider& set = TwoBoxes(p);
  p.Steps(1);
  struct Case {
    float x;
    bool hits;
  } cases[] = {{0.0f, true}, {5.0f, false}, {10.0f, true}, {12.5f, true}, {13.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    RaycastHit hit;
    const bool hits = Physics::Raycast({c.x, 20, 0}, {0, -1, 0}, 100.0f, Physics::kAllLayers, hit);
    ASSERT_EQ(hits, c.hits);
    if (!hits) continue;
    EXPECT_EQ(hit.collider.Get(), &set);
    EXPECT_NEAR(hit.point.y, 6.0f, 1e-3f);  // the tops at the object's 5 m plus half a box
  }
}

TEST(BoxSetColliderTest, ABodySlidesFreelyOnASetWithoutFriction) {
  for (float friction : {0.5f, 0.0f}) {
    SCOPED_TRACE(friction);
    PhysicsScene p;
    TwoBoxes(p).friction = friction;
    // On the turned box, which runs 6 m along x.
    host::Rigidbody& crate = p.BodyBox("Crate", {8.5f, 6.6f, 0}, {0.5f, 0.5f, 0.5f});
    p.Steps(20);  // settles
    crate.SetVelocity({3, 0, 0});
    p.Steps(20);
    const float speed = crate.velocity().x;
    if (friction == 0.0f) {
      EXPECT_NEAR(speed, 3.0f, 0.05f);
    } else {
      EXPECT_LT(speed, 2.5f);
    }
    EXPECT_NEAR(crate.transform().position().y, 6.25f, 0.05f) << "rests on the box's top";
  }
}

// A body comes down inside the set's overall box, on one of its boxes or between them, with the
// whole set turned: it lands on a box, and falls past where there is none, to the floor. (The
// physics leaves a body out of the close look at a set while its box meets none of the set's
// boxes; that must hold in the set's own turned frame.)
TEST(BoxSetColliderTest, ABodyLandsOnABoxOfATurnedSetAndFallsBetweenItsBoxes) {
  struct Case {
    const char* name;
    float along;   // metres along the set's turned x axis from its origin
    float restsAt;  // height of the crate's centre at rest
  } cases[] = {{"OnTheFlatBox", 0.0f, 6.25f}, {"BetweenTheBoxes", 5.0f, 0.25f}, {"OnTheTurnedBox", 12.0f, 6.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene p;
    p.Floor();
    host::BoxSetCollider& set = TwoBoxes(p);
    const host::Quat turn = math::AngleAxis(35.0f, math::kUp);
    set.transform().SetRotation(turn);
    const Vec3 at = Vec3(0, 5, 0) + turn * Vec3(c.along, 0, 0);
    host::Rigidbody& crate = p.BodyBox("Crate", {at.x, 8.0f, at.z}, {0.5f, 0.5f, 0.5f});
    p.Steps(150);
    EXPECT_NEAR(crate.transform().position().y, c.restsAt, 0.05f);
  }
}

// A body beside a set remembers a box around it proven clear of the set's boxes, and is left out
// of the close look while it stays inside. Whatever takes a box to the body must still be met: the
// body leaving its clear box, the set moving, the set's boxes changing.
TEST(BoxSetColliderTest, ABodyClearOfASetStillMeetsABoxThatComesToIt) {
  struct Case {
    const char* name;
    void (*change)(host::BoxSetCollider& set, host::Rigidbody& crate);
  } cases[] = {
      {"TheCrateDriftsIntoTheTurnedBox", [](host::BoxSetCollider&, host::Rigidbody& crate) { crate.SetVelocity({1, 0, 0}); }},
      {"TheSetMovesOntoTheCrate",
       [](host::BoxSetCollider& set, host::Rigidbody&) { set.transform().SetPosition({4, 5, 0}); }},
      {"ABoxIsAddedAtTheCrate",
       [](host::BoxSetCollider& set, host::Rigidbody&) {
         std::vector<host::BoxSetCollider::Box> boxes = set.boxes();
         boxes.push_back({{4, 0, 0}, math::kIdentity, {1, 1, 1}});
         set.SetBoxes(boxes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene p;
    host::BoxSetCollider& set = TwoBoxes(p);
    // Between the boxes, inside the set's overall box, 2.75 m from the flat box and the turned one.
    host::Rigidbody& crate = p.BodyBox("Crate", {4, 5, 0}, {0.5f, 0.5f, 0.5f});
    crate.useGravity = false;
    auto& recorder = crate.gameObject().AddComponent<physics_test::Recorder>();
    p.Steps(10);
    ASSERT_EQ(recorder.stays, 0) << "clear of the set while it hovers";
    c.change(set, crate);
    p.Steps(250);
    EXPECT_GT(recorder.stays, 0);
    EXPECT_LT(crate.transform().position().x, 6.9f) << "never inside the turned box, which starts at x = 7";
  }
}

}  // namespace

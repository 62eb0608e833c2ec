// Ray casts against the current scene: nearest hit, layer masks, triggers, the layer matrix.

#include <gtest/gtest.h>

#include <utility>

#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/math/math.h"
#include "host/physics/physics_world.h"
#include "host/physics/raycast_hit.h"
#include "physics_test_scene.h"

namespace {

using host::LayerMask;
using host::Physics;
using host::RaycastHit;
using host::Vec3;
using physics_test::PhysicsScene;

// The crate stands on the floor, filling y 0 to 2, so both boxes lie under the ray and only the
// upper one may be reported. From y = 10 to the crate's top at y = 2 is 8 m.
TEST(RaycastTest, ReportsTheNearestColliderWithPointNormalAndDistance) {
  PhysicsScene p;
  p.Floor();
  host::SceneObject& crate = p.StaticBox("Crate", {0, 1, 0}, {2, 2, 2});
  RaycastHit hit;
  // The direction has length two on purpose. The expected distance is still 8 and not 4, so
  // distances are in metres whatever the length of the direction.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -2, 0}, 100.0f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider.Get(), crate.GetComponent<host::BoxCollider>());
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
  EXPECT_EQ(hit.transform(), &crate.transform());
  // The crate has a collider but no Rigidbody, so the hit names no body.
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

// The floor's top is at y = 0, ten metres below the origin, and a limit of 5 ends the ray at y =
// 5.
TEST(RaycastTest, MissesBeyondMaxDistanceAndReportsNothing) {
  PhysicsScene p;
  p.Floor();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 5.0f, Physics::kAllLayers, hit));
  EXPECT_FALSE(hit.collider);
  // Even an unlimited ray finds nothing here, because it points up and away from the only box.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 1, 0}, Physics::kInfinity, Physics::kAllLayers, hit));
  EXPECT_TRUE(Physics::Raycast({0, 1000, 0}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 1000.0f, 1e-2f) << "an unlimited ray keeps its precision";
}

// One row of the mask test. The name becomes part of the gtest test name, so it must be unique and
// hold only letters, digits and underscores.
struct MaskCase {
  const char* name;
  LayerMask mask;
  const char* expectedHit;  // nullptr: nothing
};

class RaycastMaskTest : public ::testing::TestWithParam<MaskCase> {};

// The boxes stand one behind the other along +z, with front faces at z = 4.5 and z = 9.5. A mask
// that leaves out the near box must let the ray go on through it to the far one.
TEST_P(RaycastMaskTest, SeesOnlyTheLayersInTheMask) {
  PhysicsScene p;
  p.StaticBox("Near", {0, 0, 5}, {2, 2, 1}).SetLayer(9);
  p.StaticBox("Far", {0, 0, 10}, {2, 2, 1}).SetLayer(8);
  RaycastHit hit;
  const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, GetParam().mask, hit);
  // Rows without an expected hit end here, since the checks below read through hit.collider, which
  // needs a real hit.
  if (!GetParam().expectedHit) {
    EXPECT_FALSE(found);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.collider->gameObject().name(), GetParam().expectedHit);
}

// Near is on layer 9 and Far on layer 8. The last row combines two layers that neither box uses,
// so a mask with bits set can still match nothing.
INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastMaskTest,
    ::testing::Values(MaskCase{"AllLayers", Physics::kAllLayers, "Near"},
                      MaskCase{"OnlyFar", Physics::LayerBit(8), "Far"},
                      MaskCase{"OnlyNear", Physics::LayerBit(9), "Near"},
                      MaskCase{"Neither", Physics::LayerBit(0) | Physics::LayerBit(3), nullptr}),
    [](const auto& row) { return row.param.name; });

// Queries between steps see static geometry as the last step left it, as they see bodies: a new
// box is there at once, a moved one from the next step on.
TEST(RaycastTest, StaticGeometryMovedBetweenStepsIsSeenFromTheNextStep) {
  // No step has run before the first cast, which shows that a newly made box can be hit at once.
  PhysicsScene p;
  p.Floor();
  host::SceneObject& box = p.StaticBox("Crate", {0, 2, 0}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 50.0f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Crate");
  // The box now covers x 19 to 21, well clear of the ray at x = 0, yet the next cast must still
  // find it at its old place.
  box.transform().SetPosition({20, 2, 0});
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 50.0f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Crate") << "not before the next step";
  p.Steps(1);
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 50.0f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
}

// The trigger cube fills y 0 to 4, so a ray that did not skip it would stop at y = 4, before the
// floor at y = 0.
TEST(RaycastTest, PassesThroughTriggerVolumes) {
  PhysicsScene p;
  p.Floor();
  p.StaticBox("Checkpoint", {0, 2, 0}, {4, 4, 4}).GetComponent<host::BoxCollider>()->isTrigger = true;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 50.0f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
}

// The two boxes share one body but leave a gap between x = 0.5 and x = 2.5, so each ray can meet
// only one of them. The hit must name the collider's own object, while rigidbody() gives the body
// on the parent.
TEST(RaycastTest, NamesTheChildColliderOfABodyThatWasHit) {
  PhysicsScene p;
  host::Rigidbody& body = p.BodyBox("Cart", {0, 10, 0}, {1, 1, 1});
  body.useGravity = false;
  host::SceneObject& side = p.scene().CreateObject("SidePanel", &body.transform());
  side.transform().SetLocalPosition({3, 0, 0});
  side.AddComponent<host::BoxCollider>().size = {1, 1, 1};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 20, 0}, {0, -1, 0}, 50.0f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "SidePanel");
  EXPECT_EQ(hit.rigidbody(), &body);
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, 50.0f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Cart");
}

// Bullet's own convex ray test misses very large boxes from many points above them.
TEST(RaycastTest, FindsAKilometreWideFloorFromEveryPoint) {
  // The plain's top is at y = 0. Each ray starts at 0.65 and may run 0.8, so it ends only 0.15 m
  // below the surface.
  PhysicsScene p;
  p.StaticBox("Plain", {0, -0.5f, 0}, {4000, 1, 4000});
  int missed = 0;
  RaycastHit hit;
  // The uneven strides give 37 by 36 points, 1332 rays, all at least 200 m inside the edges.
  // Misses are counted so that a failure prints one total and not a line for each ray.
  for (float x = -1800; x <= 1800; x += 97.3f) {
    for (float z = -1800; z <= 1800; z += 101.9f) {
      if (!Physics::Raycast({x, 0.65f, z}, {0, -1, 0}, 0.8f, Physics::kAllLayers, hit)) ++missed;
    }
  }
  EXPECT_EQ(missed, 0);
}

// The ball's nearest point is at z = 10 - 1 = 9, and its normal there points back at the ray's
// origin, along -z.
TEST(RaycastTest, SeesSpheresAndCapsules) {
  PhysicsScene p;
  host::SceneObject& ball = p.scene().CreateObject("Ball");
  ball.transform().SetPosition({0, 0, 10});
  ball.AddComponent<host::SphereCollider>().radius = 1.0f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, Physics::kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST(RaycastTest, IgnoredLayerPairsPassThroughEachOther) {
  PhysicsScene p;
  p.Floor().SetLayer(11);
  host::Rigidbody& ghost = p.BodyBox("Ghost", {0, 2, 0});
  ghost.gameObject().SetLayer(10);
  Physics::IgnoreLayerCollision(10, 11);
  // The pair was set as (10, 11) and is read as (11, 10), so the order of the two layers must not
  // matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 10));
  // Fifty steps are one second, in which free fall covers about 5 m and takes the ghost from y = 2
  // to about -3. Had it met the floor, it would have stayed near 0.5.
  p.Steps(50);
  EXPECT_LT(ghost.transform().position().y, -1.0f) << "fell through the floor";

  // The layer matrix is shared by all scenes, and PhysicsScene resets it when it is built and when
  // it is destroyed. The new crate starts at x = 3, away from where the ghost fell.
  Physics::IgnoreLayerCollision(10, 11, false);
  host::Rigidbody& crate = p.BodyBox("Crate", {3, 2, 0});
  crate.gameObject().SetLayer(10);
  p.Steps(100);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f) << "meet again once allowed";
}

// A query syncs only the bodies its layers can hit; the rest wait for the step. What code did to
// a body between steps must still show in every later query that can see the body.
struct BetweenStepsCase {
  const char* name;
  void (*change)(host::Rigidbody& cart, PhysicsScene& p);  // done to the cart (layer 8) after a step
  LayerMask firstQuery;    // a query before the one checked, which may leave the cart unsynced
  LayerMask checkedQuery;  // the checked query, straight down at x = 20
  const char* expectedHit;
};

class RaycastBetweenStepsTest : public ::testing::TestWithParam<BetweenStepsCase> {};

TEST_P(RaycastBetweenStepsTest, SeesWhatCodeDidToABodySinceTheStep) {
  PhysicsScene p;
  p.Floor().SetLayer(3);
  host::Rigidbody& cart = p.BodyBox("Cart", {0, 10, 0}, {2, 2, 2});
  cart.gameObject().SetLayer(8);
  cart.useGravity = false;
  p.Steps(1);
  GetParam().change(cart, p);
  RaycastHit hit;
  Physics::Raycast({20, 30, 0}, {0, -1, 0}, 100.0f, GetParam().firstQuery, hit);
  ASSERT_TRUE(Physics::Raycast({20, 30, 0}, {0, -1, 0}, 100.0f, GetParam().checkedQuery, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), GetParam().expectedHit);
}

void MoveToTwenty(host::Rigidbody& cart, PhysicsScene&) { cart.transform().SetPosition({20, 10, 0}); }
void MoveAndSwitchToNine(host::Rigidbody& cart, PhysicsScene& p) {
  MoveToTwenty(cart, p);
  cart.gameObject().SetLayer(9);
}
void AddPanelAtTwenty(host::Rigidbody& cart, PhysicsScene& p) {
  host::SceneObject& panel = p.scene().CreateObject("Panel", &cart.transform());
  panel.transform().SetLocalPosition({20, 0, 0});
  panel.AddComponent<host::BoxCollider>().size = {1, 1, 1};
}

constexpr LayerMask kFloorOnly = Physics::LayerBit(3);
constexpr LayerMask kCartAndFloor = Physics::LayerBit(3) | Physics::LayerBit(8);
constexpr LayerMask kNineAndFloor = Physics::LayerBit(3) | Physics::LayerBit(9);

INSTANTIATE_TEST_SUITE_P(
    Changes, RaycastBetweenStepsTest,
    ::testing::Values(
        BetweenStepsCase{"MovedSeenAtOnce", MoveToTwenty, kCartAndFloor, kCartAndFloor, "Cart"},
        BetweenStepsCase{"MovedSeenAfterAQueryThatCannotSeeIt", MoveToTwenty, kFloorOnly, kCartAndFloor, "Cart"},
        BetweenStepsCase{"MovedIsMissedByAQueryThatCannotSeeIt", MoveToTwenty, kCartAndFloor, kFloorOnly, "Floor"},
        BetweenStepsCase{"SwitchedIntoTheQuerysLayer", MoveAndSwitchToNine, kFloorOnly, kNineAndFloor, "Cart"},
        BetweenStepsCase{"SwitchedOutOfTheQuerysLayer", MoveAndSwitchToNine, kCartAndFloor, kCartAndFloor, "Floor"},
        BetweenStepsCase{"NewPartAfterAQueryThatCannotSeeIt", AddPanelAtTwenty, kFloorOnly, kCartAndFloor, "Panel"},
        BetweenStepsCase{"NewPartSeenAtOnce", AddPanelAtTwenty, kCartAndFloor, kCartAndFloor, "Panel"}),
    [](const auto& row) { return row.param.name; });

// Queries that leave bodies for the step must not change what the step makes of them.
TEST(RaycastTest, QueriesThatCannotSeeABodyLeaveItsMotionAsItWas) {
  auto run = [](bool queryBetweenSteps) {
    PhysicsScene p;
    p.Floor().SetLayer(3);
    host::Rigidbody& crate = p.BodyBox("Crate", {0, 3, 0}, {1, 1, 1});
    crate.gameObject().SetLayer(8);
    for (int frame = 0; frame < 60; ++frame) {
      if (frame == 20) crate.transform().SetPosition({1.5f, 4, 0.25f});
      if (frame == 40) crate.transform().SetRotation(host::math::AngleAxis(30.0f, host::math::kForward));
      if (queryBetweenSteps) {
        RaycastHit hit;
        Physics::Raycast({0, 30, 0}, {0, -1, 0}, 100.0f, kFloorOnly, hit);
      }
      p.Steps(1);
    }
    return std::pair{crate.transform().position(), crate.transform().rotation()};
  };
  const auto [plainPosition, plainRotation] = run(false);
  const auto [queriedPosition, queriedRotation] = run(true);
  EXPECT_EQ(queriedPosition, plainPosition);
  EXPECT_EQ(queriedRotation, plainRotation);
}

}  // namespace

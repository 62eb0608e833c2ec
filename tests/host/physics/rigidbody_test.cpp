#include "host/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/core/scene_object.h"
#include "physics_test_scene.h"

namespace {

using host::ForceMode;
using host::Vec3;
using physics_test::PhysicsScene;

// The expected values below use this constant, while Steps() reads the current
// Time::FixedDeltaTime(). They agree only while that setting is at its default.
constexpr float kStep = host::Time::kDefaultFixedDeltaTime;

TEST(RigidbodyTest, FallsUnderGravityAndLandsOnStaticColliders) {
  PhysicsScene p;
  p.Floor();
  host::Rigidbody& body = p.BodyBox("Crate", {0, 5, 0});
  p.Steps(25);  // half a second of free fall
  // Velocity first, then position, each step: y = y0 - g dt^2 n (n + 1) / 2.
  const float n = 25;
  // With steps of 0.02 s the drop is 9.81 * 0.0004 * 325 = 1.275 m, so y is about 3.725. The
  // textbook g t^2 / 2 gives 1.226 m, which is too far off for this tolerance, so the order of
  // integration matters.
  EXPECT_NEAR(body.transform().position().y, 5.0f - 9.81f * kStep * kStep * n * (n + 1) / 2, 1e-3f);
  EXPECT_NEAR(body.velocity().y, -9.81f * kStep * n, 1e-3f);

  // Three more seconds are plenty to land and settle. A one metre cube on a floor whose top is y =
  // 0 rests with its centre at 0.5.
  p.Steps(150);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f) << "comes to rest on the floor";
  EXPECT_NEAR(host::math::Magnitude(body.velocity()), 0.0f, 0.05f);
}

// One force mode with the speed it should add. The expected values are worked out for the body and
// force in the test below and must change with them.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedVelocityChange;  // for 10 units on a 2 kg body over one step
};

class ForceModeTest : public ::testing::TestWithParam<ForceCase> {};

// Force and Impulse divide by the 2 kg mass, the other two ignore it. Force and Acceleration also
// scale with the step length. With 0.02 s steps, ten units give 0.1, 0.2, 5 and 10 m/s in the
// order of the table.
TEST_P(ForceModeTest, ChangesVelocityByTheModesRule) {
  PhysicsScene p;
  host::Rigidbody& body = p.BodyBox("Puck", {0, 10, 0}, {1, 1, 1}, 2.0f);
  body.useGravity = false;
  p.Steps(1);
  body.AddForce({10, 0, 0}, GetParam().mode);
  p.Steps(1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedVelocityChange, 1e-4f);
  // Nothing is applied before this step, so a force that was not cleared would show up as twice
  // the change.
  p.Steps(1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedVelocityChange, 1e-4f) << "a force lasts one step";
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.0f / 2.0f * kStep},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * kStep},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& row) { return row.param.name; });

// The point is in world space, 2 m along +x from the body's centre at (0, 10, 0). An upward push
// there has a lever arm, and x cross y gives a turn about +z.
TEST(RigidbodyTest, ForceOffTheCentreOfMassAlsoTurnsTheBody) {
  PhysicsScene p;
  host::Rigidbody& body = p.BodyBox("Plank", {0, 10, 0}, {4, 0.2f, 0.2f});
  body.useGravity = false;
  p.Steps(1);
  body.AddForceAtPosition({0, 1, 0}, {2, 10, 0}, ForceMode::Impulse);
  // Read with no step in between: an impulse must show in the velocity at once. One unit on the
  // default 1 kg gives 1 m/s.
  EXPECT_NEAR(body.velocity().y, 1.0f, 1e-4f);
  EXPECT_GT(body.angularVelocity().z, 0.1f) << "lifting the +x end rolls it about +z";
}

TEST(RigidbodyTest, TorqueSpinsUnlessRotationIsFrozen) {
  PhysicsScene p;
  host::Rigidbody& free = p.BodyBox("Free", {0, 10, 0});
  host::Rigidbody& frozen = p.BodyBox("Frozen", {5, 10, 0});
  free.useGravity = frozen.useGravity = false;
  frozen.freezeRotation = true;
  p.Steps(1);
  // VelocityChange leaves inertia out, so one unit about y means 1 rad/s whatever the box's shape.
  free.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
  frozen.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
  p.Steps(10);
  EXPECT_NEAR(free.angularVelocity().y, 1.0f, 0.01f);
  // The frozen body is compared exactly, since it must take up no spin at all, and its heading is
  // checked too.
  EXPECT_EQ(frozen.angularVelocity(), host::math::kZero);
  EXPECT_NEAR(host::math::Angle(frozen.transform().forward(), host::math::kForward), 0.0f, 1e-3f);
}

TEST(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
  PhysicsScene p;
  host::Rigidbody& pusher = p.BodyBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
  pusher.isKinematic = true;
  p.Floor();
  host::Rigidbody& crate = p.BodyBox("Crate", {0, 0.5f, 0});
  p.Steps(5);
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-6f) << "no gravity for a kinematic body";
  // The transform is moved before each step so that the step carries the motion to the crate. A
  // hundred moves of 0.05 m take the pusher 5 m, from x = -3 to 2.
  for (int i = 0; i < 100; ++i) {
    pusher.transform().SetPosition(pusher.transform().position() + Vec3(0.05f, 0, 0));
    p.Steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-4f);
  // The pusher's front face ends at 2.5 and the crate is half a metre deep from centre to face, so
  // its centre should be near 3. The limit of 2.9 leaves room for a little overlap.
  EXPECT_GT(crate.transform().position().x, 2.9f) << "the crate was pushed ahead of it";
}

// The step after the move starts from the written position and then adds its own motion, 1 m/s *
// 0.02 s, so x ends at 50.02 and not at 50.
TEST(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
  PhysicsScene p;
  host::Rigidbody& body = p.BodyBox("Crate", {0, 10, 0});
  body.useGravity = false;
  body.SetVelocity({1, 0, 0});
  p.Steps(1);
  body.transform().SetPosition({50, 20, 0});
  p.Steps(1);
  EXPECT_NEAR(body.transform().position().x, 50.0f + kStep, 1e-4f);
  EXPECT_NEAR(body.transform().position().y, 20.0f, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-6f) << "a teleport keeps the velocity";
}

TEST(RigidbodyTest, DragDecaysVelocityAtItsRate) {
  PhysicsScene p;
  host::Rigidbody& body = p.BodyBox("Puck", {0, 10, 0});
  body.useGravity = false;
  body.drag = 0.5f;
  body.SetVelocity({10, 0, 0});
  p.Steps(100);  // two seconds
  // The exact decay leaves 3.679 m/s. Scaling by 1 - 0.5 * 0.02 = 0.99 in each of the 100 steps
  // leaves 3.660, and the tolerance accepts either way of applying drag.
  EXPECT_NEAR(body.velocity().x, 10.0f * std::exp(-0.5f * 2.0f), 0.05f);
}

TEST(RigidbodyTest, CentreOfMassFollowsCollidersUntilSet) {
  PhysicsScene p;
  host::Rigidbody& body = p.BodyBox("Hammer", {0, 10, 0}, {1, 1, 1});
  body.useGravity = false;
  host::SceneObject& head = p.scene().CreateObject("Head", &body.transform());
  head.transform().SetLocalPosition({3, 0, 0});
  head.AddComponent<host::BoxCollider>().size = {1, 1, 1};
  p.Steps(1);
  // Boxes of equal size centred at x = 0 and x = 3 balance at 1.5, in the body's own space.
  EXPECT_NEAR(body.centerOfMass().x, 1.5f, 0.01f) << "between two equal boxes";

  // From here the set value replaces the one worked out from the colliders. It is local to the
  // body, so in the world it lies at 10 - 0.5 = 9.5.
  body.SetCenterOfMass({0, -0.5f, 0});
  p.Steps(1);
  EXPECT_NEAR(body.worldCenterOfMass().y, 9.5f, 1e-4f);
  EXPECT_NEAR(body.transform().position().y, 10.0f, 1e-4f) << "moving the centre of mass moves nothing";
}

TEST(RigidbodyTest, CollidersOnChildObjectsMoveWithTheBody) {
  PhysicsScene p;
  p.Floor();
  // A body whose only collider sits on a child one metre below it.
  host::SceneObject& root = p.scene().CreateObject("Stilt");
  // The foot starts at y = 3 and comes to rest with its centre at 0.5, which leaves the root a
  // metre higher at 1.5.
  root.transform().SetPosition({0, 4, 0});
  root.AddComponent<host::Rigidbody>();
  host::SceneObject& foot = p.scene().CreateObject("Foot", &root.transform());
  foot.transform().SetLocalPosition({0, -1, 0});
  foot.AddComponent<host::BoxCollider>().size = {1, 1, 1};
  p.Steps(150);
  EXPECT_NEAR(root.transform().position().y, 1.5f, 0.03f) << "the foot stands on the floor";
  EXPECT_EQ(foot.GetComponent<host::BoxCollider>()->attachedRigidbody(), root.GetComponent<host::Rigidbody>());
}

// The shelf's top is at 2 + 0.1 = 2.1, so a crate resting on it has its centre at 2.6. A shelf
// that still moved as a body would be knocked down by the landing crate.
TEST(RigidbodyTest, DisablingTheBodyLeavesItsCollidersAsStaticGeometry) {
  PhysicsScene p;
  host::Rigidbody& shelf = p.BodyBox("Shelf", {0, 2, 0}, {4, 0.2f, 4});
  shelf.useGravity = false;
  p.Steps(1);
  shelf.SetEnabled(false);
  host::Rigidbody& crate = p.BodyBox("Crate", {0, 4, 0});
  p.Steps(150);
  EXPECT_NEAR(shelf.transform().position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(crate.transform().position().y, 2.6f, 0.03f) << "rests on the now static shelf";
}

// A body's parts are checked every step: whatever changes a part's shape or its place in the body
// after the body has settled reaches the physics at the next step. The stilt's foot (a 1 m box one
// metre below the body on a child) is made to reach 0.5 m lower each time, so the body stands 0.5 m
// higher.
struct PartEdit {
  const char* name;
  void (*apply)(host::SceneObject& foot);
};

class PartEditTest : public ::testing::TestWithParam<PartEdit> {};

TEST_P(PartEditTest, ReachesThePhysicsAtTheNextStep) {
  PhysicsScene p;
  p.Floor();
  host::SceneObject& root = p.scene().CreateObject("Stilt");
  root.transform().SetPosition({0, 2, 0});
  root.AddComponent<host::Rigidbody>().freezeRotation = true;
  host::SceneObject& foot = p.scene().CreateObject("Foot", &root.transform());
  foot.transform().SetLocalPosition({0, -1, 0});
  foot.AddComponent<host::BoxCollider>().size = {1, 1, 1};
  p.Steps(150);
  ASSERT_NEAR(root.transform().position().y, 1.5f, 0.03f);
  GetParam().apply(foot);
  p.Steps(150);
  EXPECT_NEAR(root.transform().position().y, 2.0f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, PartEditTest,
    ::testing::Values(PartEdit{"LongerBox", [](host::SceneObject& f) { f.GetComponent<host::BoxCollider>()->size = {1, 2, 1}; }},
                      PartEdit{"CentreLower",
                               [](host::SceneObject& f) { f.GetComponent<host::BoxCollider>()->center = {0, -0.5f, 0}; }},
                      PartEdit{"ChildMovedDown", [](host::SceneObject& f) { f.transform().SetLocalPosition({0, -1.5f, 0}); }},
                      PartEdit{"ChildScaledUp", [](host::SceneObject& f) { f.transform().SetLocalScale({1, 2, 1}); }}),
    [](const auto& row) { return row.param.name; });

}  // namespace

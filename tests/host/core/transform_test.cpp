#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "support/test_engine.h"

namespace host {
namespace {

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
 protected:
  testing_support::TestEngine host;
  Scene& scene = host.Load("T");
};

TEST_F(TransformTest, LookAtTurnsForwardToThePointWithoutRoll) {
  Transform& t = scene.CreateObject("Eye").transform();
  t.SetPosition({1, 2, 3});
  t.LookAt({1, 2, 13});
  ExpectVec(t.forward(), math::kForward);
  t.LookAt({11, 2, 3});
  ExpectVec(t.forward(), math::kRight);
  ExpectVec(t.eulerAngles(), {0, 90, 0}, 1e-3f);
  t.LookAt({1, 12, 13});  // 45 degrees up: x tilts the forward axis up by -45
  ExpectVec(t.eulerAngles(), {315, 0, 0}, 1e-3f);
  EXPECT_NEAR(t.right().y, 0.0f, 1e-5f);
}

TEST_F(TransformTest, RotateAroundMovesAndTurnsTogether) {
  Transform& t = scene.CreateObject("Orbiter").transform();
  t.SetPosition({10, 0, 0});
  t.RotateAround({0, 0, 0}, math::kUp, 90);
  // +x turned clockwise from above by 90 degrees is -z.
  ExpectVec(t.position(), {0, 0, -10});
  ExpectVec(t.forward(), math::kRight);
  t.RotateAround({0, 5, 0}, -math::kUp, 90);  // the downward axis turns back
  ExpectVec(t.position(), {10, 0, 0});
  ExpectVec(t.forward(), math::kForward);
}

TEST_F(TransformTest, ChildWorldPoseComposesWithTheParent) {
  Transform& parent = scene.CreateObject("Parent").transform();
  Transform& child = scene.CreateObject("Child", &parent).transform();
  parent.SetPosition({5, 0, 0});
  parent.SetRotation(math::Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({0, 1, 1});
  // Scaled to (0, 2, 2), turned so local +z points to world +x, then moved by (5, 0, 0).
  ExpectVec(child.position(), {7, 2, 0});
  ExpectVec(child.forward(), math::kRight);
  ExpectVec(parent.InverseTransformPoint(child.position()), {0, 1, 1});

  child.SetPosition({5, 0, 4});  // world set through a rotated, scaled parent
  ExpectVec(child.localPosition(), {-2, 0, 0});

  child.SetParent(nullptr, true);  // keeps its world pose
  ExpectVec(child.position(), {5, 0, 4});
  ExpectVec(child.forward(), math::kRight);
}

// World poses are cached; every kind of change above a transform must reach it.
TEST_F(TransformTest, AGrandchildFollowsEveryChangeAboveIt) {
  Transform& root = scene.CreateObject("Root").transform();
  Transform& mid = scene.CreateObject("Mid", &root).transform();
  Transform& leaf = scene.CreateObject("Leaf", &mid).transform();
  mid.SetLocalPosition({0, 0, 1});
  leaf.SetLocalPosition({0, 0, 1});
  ExpectVec(leaf.position(), {0, 0, 2});  // read once, so it is cached

  root.SetPosition({10, 0, 0});
  ExpectVec(leaf.position(), {10, 0, 2});
  root.SetRotation(math::Euler(0, 90, 0));
  ExpectVec(leaf.position(), {12, 0, 0});
  ExpectVec(leaf.forward(), math::kRight);
  root.SetLocalScale({3, 3, 3});
  ExpectVec(leaf.position(), {16, 0, 0});
  ExpectVec(leaf.lossyScale(), {3, 3, 3});
  ExpectVec(leaf.InverseTransformPoint({16, 0, 0}), {0, 0, 0});

  Transform& other = scene.CreateObject("Other").transform();
  other.SetPosition({0, 5, 0});
  mid.SetParent(&other, false);  // keeps its local pose under the new parent
  ExpectVec(leaf.position(), {0, 5, 2});
}

TEST_F(TransformTest, AnAxisScaledToZeroMapsToZeroOnTheWayBack) {
  Transform& flat = scene.CreateObject("Flat").transform();
  flat.SetPosition({1, 2, 3});
  flat.SetLocalScale({2, 0, 1});
  ExpectVec(flat.TransformPoint({1, 7, 1}), {3, 2, 4});
  ExpectVec(flat.InverseTransformPoint({3, 9, 4}), {1, 0, 1});
}

// A stretched parent stretches its whole subtree, even children that are not scaled themselves.
TEST_F(TransformTest, AStretchedParentStretchesARotatedGrandchild) {
  Transform& parent = scene.CreateObject("Stretched").transform();
  parent.SetLocalScale({2, 1, 1});
  Transform& child = scene.CreateObject("Turned", &parent).transform();
  child.SetLocalPosition({1, 0, 0});
  child.SetLocalRotation(math::Euler(0, 90, 0));
  Transform& leaf = scene.CreateObject("Leaf", &child).transform();
  leaf.SetLocalPosition({0, 0, 1});  // along the child's +z, which is the parent's +x
  ExpectVec(leaf.position(), {4, 0, 0});
  ExpectVec(child.InverseTransformPoint({4, 0, 0}), {0, 0, 1});
  parent.SetLocalScale({1, 1, 1});
  ExpectVec(leaf.position(), {2, 0, 0});
}

TEST_F(TransformTest, ChildrenKeepAttachOrderAndPathsFindThem) {
  SceneObject& root = scene.CreateObject("Canvas");
  SceneObject& a = scene.CreateObject("Pause", &root.transform());
  scene.CreateObject("Resume", &a.transform());
  scene.CreateObject("Exit", &root.transform());
  ASSERT_EQ(root.transform().childCount(), 2u);
  EXPECT_EQ(root.transform().GetChild(1)->gameObject().name(), "Exit");
  ASSERT_NE(scene.FindByPath("Canvas/Pause/Resume"), nullptr);
  EXPECT_EQ(scene.FindByPath("Canvas/Pause/Resume")->Path(), "Canvas/Pause/Resume");
  EXPECT_EQ(scene.FindByPath("Canvas/Nope"), nullptr);
  EXPECT_EQ(scene.FindByName("Exit"), &root.transform().GetChild(1)->gameObject());
}

}  // namespace
}  // namespace host

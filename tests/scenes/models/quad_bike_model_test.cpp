#include "scenes/models/quad_bike_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "host/render/material_library.h"
#include "host/render/mesh_renderer.h"
#include "presentation/ik_control.h"
#include "scenes/models/model_object.h"
#include "scenes/models/quad_bike_layout.h"
#include "support/test_engine.h"

namespace {

using host::Vec3;
namespace qb = scenes::quad_bike;

// Holds one bike at a time. The model's pointers lead into the scene the engine has loaded, so
// they are good only as long as that scene is.
class QuadBikeModelTest : public ::testing::Test {
 protected:
  // Builds bikes in a scene of their own; `split` picks three painted parts instead of one.
  scenes::QuadBikeModel& Build(bool split = false) {
    engine_.Load("Showroom", [this, split](host::Scene& scene) {
      paint_ = &scene.System<host::MaterialLibrary>().Create("Paint", {0.9f, 0.4f, 0.1f, 1});
      look_.paint = paint_;
      look_.splitPaintedParts = split;
      look_.rider.suit = {0.1f, 0.7f, 0.9f, 1};
      model_ = scenes::BuildQuadBike(scene, nullptr, look_);
    });
    return model_;
  }

  // World-space box around every vertex drawn under `root`, optionally leaving the rider out.
  host::Bounds DrawnBounds(const host::SceneObject& root, bool withRider) const {
    // Starts inside out, with min above max, so the first vertex sets both corners. If nothing is
    // drawn it stays that way.
    host::Bounds box{Vec3(1e9f), Vec3(-1e9f)};
    for (const host::MeshRenderer* r : root.GetComponentsInChildren<host::MeshRenderer>()) {
      if (!withRider && r->transform().IsChildOf(model_.rider.root->transform())) continue;
      for (const Vec3& p : r->mesh->positions) {
        const Vec3 w = r->transform().TransformPoint(p);
        box.min = glm::min(box.min, w);
        box.max = glm::max(box.max, w);
      }
    }
    return box;
  }

  testing_support::TestEngine engine_;
  host::Material* paint_ = nullptr;
  scenes::QuadBikeLook look_;
  scenes::QuadBikeModel model_;
};

TEST_F(QuadBikeModelTest, HasTheProportionsOfARealQuadBike) {
  const scenes::QuadBikeModel& bike = Build();
  const host::Bounds box = DrawnBounds(*bike.root, false);
  EXPECT_NEAR(box.max.z - box.min.z, qb::kLength, 0.08f) << "length";
  EXPECT_NEAR(box.max.x - box.min.x, qb::kWidth, 0.05f) << "width";
  EXPECT_NEAR(box.min.y, 0.0f, 0.01f) << "the tyres stand on the ground";
  EXPECT_NEAR(box.max.y, 1.0f, 0.1f) << "the handlebar is the top of the bike";
  // Same bike measured again with the rider included, so the rise from about 1.0 to about 1.78
  // comes from the rider alone.
  const host::Bounds withRider = DrawnBounds(*bike.root, true);
  EXPECT_NEAR(withRider.max.y, 1.78f, 0.1f) << "a seated rider's helmet";
}

TEST_F(QuadBikeModelTest, FourChunkyWheelsInTheDriveModelsSlotOrder) {
  const scenes::QuadBikeModel& bike = Build();
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_NE(bike.wheels[i], nullptr);
    // Compared slot by slot, since wheels are addressed by index: a bike with the right four
    // wheels in another order would fail here.
    EXPECT_EQ(bike.wheels[i]->transform().localPosition(), qb::kWheelCentres[i]);
    const host::Bounds tyre = bike.wheels[i]->GetComponent<host::MeshRenderer>()->mesh->bounds();
    // These are the mesh's own bounds, before any transform. Height is y and the axle is x, so a
    // tyre modelled lying on another axis would swap the two figures.
    EXPECT_NEAR(tyre.max.y - tyre.min.y, 0.56f, 0.01f) << "0.56 m across";
    EXPECT_NEAR(tyre.max.x - tyre.min.x, qb::kTyreWidth + 0.04f, 0.01f) << "lying on the axle";
  }
}

// One way of splitting the paintwork. The name becomes the end of the test's name, where
// GoogleTest accepts only letters, digits and underscores.
struct PaintCase {
  const char* name;
  bool split;
  std::set<std::string> parts;
};

// Takes Build and the helpers from the model fixture and adds the parameter, so only the tests
// that need both ways run twice.
class QuadBikePaintTest : public QuadBikeModelTest, public ::testing::WithParamInterface<PaintCase> {};

// Checks both directions: the listed parts wear exactly the paint, and no other renderer on the
// bike has it among its materials. A painted part missing from the list would escape a repaint.
TEST_P(QuadBikePaintTest, OnlyThePaintedPartsTakeThePaint) {
  const scenes::QuadBikeModel& bike = Build(GetParam().split);
  std::set<std::string> painted;
  for (const host::SceneObject* part : bike.paintedParts) {
    EXPECT_EQ(part->GetComponent<host::MeshRenderer>()->materials.size(), 1u) << "one look, so a repaint is whole";
    EXPECT_EQ(part->GetComponent<host::MeshRenderer>()->sharedMaterial(), paint_);
    painted.insert(part->name());
  }
  // The names are gathered in a set, so the order of paintedParts does not matter.
  EXPECT_EQ(painted, GetParam().parts);
  for (const host::MeshRenderer* r : bike.root->GetComponentsInChildren<host::MeshRenderer>()) {
    const bool isPainted = std::find(bike.paintedParts.begin(), bike.paintedParts.end(), &r->gameObject()) !=
                           bike.paintedParts.end();
    if (!isPainted) {
      // Looks at each material slot, not just the first, because an unpainted part may carry
      // several looks.
      for (const auto& m : r->materials) EXPECT_NE(m.Get(), paint_) << r->gameObject().name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadBikePaintTest,
                         ::testing::Values(PaintCase{"OneBody", false, {"Body"}},
                                           PaintCase{"ThreeParts", true, {"Body", "FrontFender", "RearFender"}}),
                         [](const ::testing::TestParamInfo<PaintCase>& tested) { return std::string(tested.param.name); });

// The steering head carries the place and tilt of the bars, which leaves the handlebar's own
// rotation at identity. Steering can then set that rotation outright, as the hands test does,
// without adding a resting angle.
TEST_F(QuadBikeModelTest, TheHandlebarRestsUnturnedUnderItsSteeringHead) {
  const scenes::QuadBikeModel& bike = Build();
  EXPECT_EQ(bike.handlebar->transform().parent(), &bike.steeringHead->transform());
  EXPECT_EQ(bike.handlebar->transform().localRotation(), host::math::kIdentity);
  EXPECT_EQ(bike.handlebar->transform().localPosition(), host::math::kZero);
  EXPECT_EQ(bike.leftGrip->transform().parent(), &bike.handlebar->transform());
  // Left is negative x in the handlebar's space, and the grips are its children, so they swing
  // with it.
  EXPECT_LT(bike.leftGrip->transform().localPosition().x, 0.0f);
  EXPECT_GT(bike.rightGrip->transform().localPosition().x, 0.0f);
}

TEST_F(QuadBikeModelTest, TheRidersArmsAreIkBonesThatCanReachTheirGrips) {
  const scenes::QuadBikeModel& bike = Build();
  for (const scenes::RiderArm* arm : {&bike.rider.leftArm, &bike.rider.rightArm}) {
    ASSERT_NE(arm->ik, nullptr);
    EXPECT_EQ(arm->ik->forearm.Get(), &arm->forearm->transform());
    EXPECT_EQ(arm->ik->hand.Get(), &arm->hand->transform());
    EXPECT_EQ(arm->forearm->transform().parent(), &arm->upperArm->transform());
    EXPECT_EQ(arm->hand->transform().parent(), &arm->forearm->transform());
    // Measured from the shoulder end of the upper arm to the grip. It has to fall between 0.2 and
    // 0.03 short of the two bone lengths together: any longer and the arm is nearly straight, with
    // no slack left when the bars turn.
    const float reach = host::math::Distance(arm->upperArm->transform().position(), arm->ik->target->position());
    EXPECT_LT(reach, qb::kUpperArm + qb::kForearm - 0.03f) << "the elbow stays bent";
    EXPECT_GT(reach, qb::kUpperArm + qb::kForearm - 0.2f) << "the arm is not folded up";
    for (const host::SceneObject* bone : {arm->upperArm, arm->forearm, arm->hand}) {
      // A scale on a bone would pass to its children and change the distance to the next joint, so
      // the bone lengths in the reach check would no longer hold.
      EXPECT_EQ(bone->transform().localScale(), host::math::kOne) << "no scale reaches a bone";
    }
  }
  EXPECT_EQ(bike.rider.leftArm.ik->target.Get(), &bike.leftGrip->transform());
  EXPECT_EQ(bike.rider.rightArm.ik->target.Get(), &bike.rightGrip->transform());
  // The two elbows bend in mirrored directions, hence the opposite signs.
  EXPECT_GT(bike.rider.leftArm.ik->elbowAngle, 0.0f);
  EXPECT_LT(bike.rider.rightArm.ik->elbowAngle, 0.0f);
}

TEST_F(QuadBikeModelTest, HandsStayOnTheGripsAsTheBarsTurn) {
  const scenes::QuadBikeModel& bike = Build();
  // Full lock is 25 degrees either way (the handlebar components' turn at full input).
  for (float turn : {0.0f, 25.0f, -25.0f, 12.0f}) {
    SCOPED_TRACE(turn);
    // Only the bars are turned. The grips are their children and also the arms' targets, so the
    // hands have to follow through the IK alone.
    bike.handlebar->transform().SetLocalRotation(host::math::AngleAxis(turn, host::math::kUp));
    // Gives the arms time to settle before the hands are measured, each within a centimetre of its
    // grip.
    engine_.Frames(30);
    EXPECT_LT(host::math::Distance(bike.rider.leftArm.hand->transform().position(), bike.leftGrip->transform().position()),
              0.01f);
    EXPECT_LT(host::math::Distance(bike.rider.rightArm.hand->transform().position(), bike.rightGrip->transform().position()),
              0.01f);
  }
}

TEST_F(QuadBikeModelTest, TheRiderWearsTheLooksColours) {
  const scenes::QuadBikeModel& bike = Build();
  const auto* body = bike.rider.root->GetComponent<host::MeshRenderer>();
  ASSERT_NE(body, nullptr);
  // Build sets a suit colour of its own, so the match shows that the colour came through the look.
  // The helmet below is compared with the look's default.
  EXPECT_EQ(body->materials[0]->color, look_.rider.suit);
  const auto* arm = bike.rider.rightArm.upperArm->GetComponent<host::MeshRenderer>();
  EXPECT_EQ(arm->materials[0]->color, look_.rider.suit);
  EXPECT_EQ(bike.rider.helmet->GetComponent<host::MeshRenderer>()->materials[0]->color, look_.rider.helmet);
}

TEST_F(QuadBikeModelTest, BikesInOneSceneShareTheirMeshesAndPlainMaterials) {
  scenes::QuadBikeModel second;
  // Loads directly and not through Build, because two bikes must stand in the same scene to share
  // anything. Both get the fixture's look as it was first constructed, with no paint set by Build.
  engine_.Load("Two bikes", [&](host::Scene& scene) {
    model_ = scenes::BuildQuadBike(scene, nullptr, look_, "First");
    second = scenes::BuildQuadBike(scene, nullptr, look_, "Second");
  });
  const auto* a = model_.wheels[0]->GetComponent<host::MeshRenderer>();
  // Takes a different slot on the second bike on purpose: the first wheel of one and the last of
  // the other must share, so the mesh is common to slots as well as to bikes.
  const auto* b = second.wheels[3]->GetComponent<host::MeshRenderer>();
  EXPECT_EQ(a->mesh, b->mesh);
  EXPECT_EQ(a->materials[0].Get(), b->materials[0].Get());
}

// Far off, every round part of the bike and its rider (wheels, tubes, limbs, helmet) draws from
// coarse meshes: the same shape in the same submeshes, so the same looks land on the same parts.
TEST_F(QuadBikeModelTest, FarOffTheBikeAndRiderDrawFromCoarseMeshes) {
  const scenes::QuadBikeModel& bike = Build();
  size_t near = 0, far = 0;
  for (const host::MeshRenderer* r : bike.root->GetComponentsInChildren<host::MeshRenderer>()) {
    const std::string& name = r->gameObject().name();
    if (!r->farMesh) {
      EXPECT_EQ(r->mesh->name(), "QuadBody") << name << ": only the boxy painted shell has no far mesh";
      near += r->mesh->triangleCount();
      far += r->mesh->triangleCount();
      continue;
    }
    EXPECT_FLOAT_EQ(r->farDistance, scenes::kFarPartDistance) << name;
    EXPECT_EQ(r->farMesh->submeshCount(), r->mesh->submeshCount()) << name;
    EXPECT_LT(r->farMesh->triangleCount(), r->mesh->triangleCount()) << name;
    for (int axis = 0; axis < 3; ++axis) {  // the same shape: its bounds within a few centimetres
      EXPECT_NEAR(r->farMesh->bounds().min[axis], r->mesh->bounds().min[axis], 0.03f) << name;
      EXPECT_NEAR(r->farMesh->bounds().max[axis], r->mesh->bounds().max[axis], 0.03f) << name;
    }
    near += r->mesh->triangleCount();
    far += r->farMesh->triangleCount();
  }
  EXPECT_LT(far * 2, near) << near << " triangles close up, " << far << " far off";
}

}  // namespace

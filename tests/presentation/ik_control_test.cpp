#include "presentation/ik_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "described_fields.h"
#include "host/core/frame_output.h"
#include "host/input/input.h"
#include "pose_expectations.h"
#include "presentation/handlebars_steering.h"
#include "support/rider_rig_fixture.h"
#include "support/test_engine.h"

namespace presentation {
namespace {

using presentation_test::DegreesBetween;
using presentation_test::ExpectNear;
using presentation_test::IsFinite;

constexpr float kMillimetre = 0.001f;
// The arm is built on the mount with a zero offset, so this is also the upper arm's position, and
// tests use it in place of Shoulder() to work out directions.
const host::Vec3 kShoulder{0.0f, 1.4f, 0.0f};

// Degrees between two directions.
float DegreesApart(const host::Vec3& a, const host::Vec3& b) { return host::math::Angle(a, b); }

// One arm on a shoulder mount, with a free-standing target, in a scene of its own.
class IKControlTest : public ::testing::Test {
 protected:
  // Builds a fresh scene, so a test can call it twice to compare two solves from the same starting
  // pose. A call overwrites target and arm, so results from the first arm must be kept as plain
  // values, as elbowAtZero is. Change fields on arm.ik after this call and before the first frame.
  // The default bones give a reach of 0.33 + 0.31 = 0.64.
  void LoadArm(const host::Vec3& targetPosition, float upper = 0.33f, float fore = 0.31f) {
    host.Load("Arm", [&](host::Scene& scene) {
      host::Transform& mount = scene.CreateObject("Torso").transform();
      mount.SetPosition(kShoulder);
      target = &scene.CreateObject("Grip").transform();
      target->SetPosition(targetPosition);
      // The target has to exist by now because the arm is built with a pointer to it.
      arm = testing_support::BuildArm(scene, mount, testing_support::ArmSide::Right, host::math::kZero, upper, fore, target);
    });
  }
  host::Vec3 Shoulder() const { return arm.upperArm->position(); }
  // A joint is the origin of the bone that starts there: the elbow is the forearm's position and
  // the wrist is the hand's.
  host::Vec3 Elbow() const { return arm.forearm->position(); }
  host::Vec3 Wrist() const { return arm.hand->position(); }

  testing_support::TestEngine host;
  testing_support::ArmRig arm;
  host::Transform* target = nullptr;
};

TEST_F(IKControlTest, SceneStartMakesTheTwoPivotsAndMeasuresTheBones) {
  LoadArm(kShoulder + host::Vec3{0, -0.2f, 0.4f});
  host.Frames(1);
  // Asserted rather than expected, since the lines below dereference both pivots.
  ASSERT_TRUE(arm.ik->armIK);
  ASSERT_TRUE(arm.ik->armRotation);
  EXPECT_EQ(arm.ik->armIK->gameObject().name(), "Arm IK");
  EXPECT_EQ(arm.ik->armIK->parent(), arm.upperArm);
  EXPECT_EQ(arm.ik->armRotation->gameObject().name(), "Arm Rotation");
  EXPECT_EQ(arm.ik->armRotation->parent(), arm.ik->armIK.Get());
  EXPECT_NEAR(arm.ik->upperArmLength, 0.33f, 1e-6f);
  EXPECT_NEAR(arm.ik->forearmLength, 0.31f, 1e-6f);
  EXPECT_NEAR(arm.ik->armLength, 0.64f, 1e-6f);
}

// A reachable offset is between |0.33 - 0.31| = 0.02 long, where the arm is folded, and 0.64,
// where it is straight. The nearly folded case is about 0.042 long and the farthest 0.639.
struct Reach {
  host::Vec3 offset;  // from the shoulder
};

void PrintTo(const Reach& c, std::ostream* os) {
  *os << "offset " << c.offset.x << " " << c.offset.y << " " << c.offset.z;
}

class IKReachTest : public IKControlTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(IKReachTest, TheWristLandsOnATargetWithinReach) {
  LoadArm(kShoulder + GetParam().offset);
  host.Frames(1);
  EXPECT_LT(host::math::Distance(Wrist(), target->position()), kMillimetre);
  // The bones keep their lengths.
  EXPECT_NEAR(host::math::Distance(Shoulder(), Elbow()), 0.33f, 1e-5f);
  // Rotating bones leaves their lengths alone, hence a tolerance a hundred times tighter than the
  // one for the solved wrist.
  EXPECT_NEAR(host::math::Distance(Elbow(), Wrist()), 0.31f, 1e-5f);
}

// Offsets from the shoulder: ahead and low like a grip, to the side, above, behind, nearly
// folded and at the edge of reach.
INSTANTIATE_TEST_SUITE_P(Targets, IKReachTest,
                         ::testing::Values(Reach{{0.1f, -0.25f, 0.4f}}, Reach{{-0.45f, 0.0f, 0.1f}},
                                           Reach{{0.0f, 0.5f, 0.2f}}, Reach{{0.2f, -0.1f, -0.3f}},
                                           Reach{{0.0f, -0.03f, 0.03f}}, Reach{{0.0f, 0.0f, 0.639f}}));

TEST_F(IKControlTest, ATargetOutOfReachGetsAStraightArmPointingAtIt) {
  // A unit direction, so the scaling below puts the target 1.5 away, more than twice the reach.
  const host::Vec3 toTarget = host::math::Normalized(host::Vec3{0.3f, -0.5f, 1.0f});
  LoadArm(kShoulder + toTarget * 1.5f);
  host.Frames(1);
  EXPECT_NEAR(host::math::Distance(Shoulder(), Wrist()), 0.64f, kMillimetre);
  EXPECT_LT(DegreesApart(Elbow() - Shoulder(), toTarget), 0.5f);
  EXPECT_LT(DegreesApart(Wrist() - Shoulder(), toTarget), 0.5f);
  // The straight arm ends 0.64 along the line, which leaves a gap of 0.86.
  EXPECT_NEAR(host::math::Distance(Wrist(), target->position()), 1.5f - 0.64f, kMillimetre);
}

TEST_F(IKControlTest, TransitionZeroLeavesTheIncomingPose) {
  LoadArm(kShoulder + host::Vec3{0.1f, -0.25f, 0.4f});
  arm.ik->transition = 0.0f;
  const host::Quat upper = arm.upperArm->rotation();
  const host::Quat fore = arm.forearm->rotation();
  const host::Vec3 wrist = Wrist();
  // Several frames, so that a small leftover turn in each would add up and show.
  host.Frames(3);
  EXPECT_LT(DegreesBetween(arm.upperArm->rotation(), upper), 1e-3f);
  EXPECT_LT(DegreesBetween(arm.forearm->rotation(), fore), 1e-3f);
  ExpectNear(Wrist(), wrist, 1e-5f);
}

TEST_F(IKControlTest, TransitionBlendsTheUpperArmPartWay) {
  const host::Vec3 grip = kShoulder + host::Vec3{0.1f, -0.25f, 0.4f};
  LoadArm(grip);
  // Must be read before the frame, which overwrites the rotation. It is the baseline for the
  // second arm too, because reloading with the same grip builds the same pose.
  const host::Quat incoming = arm.upperArm->rotation();
  host.Frames(1);
  const float solvedTurn = DegreesBetween(incoming, arm.upperArm->rotation());

  LoadArm(grip);
  arm.ik->transition = 0.25f;
  host.Frames(1);
  // The blend runs along the arc from the incoming to the solved rotation, so the turn is
  // proportional to the transition: a full solve of 80 degrees would give 20 here.
  EXPECT_NEAR(DegreesBetween(incoming, arm.upperArm->rotation()), 0.25f * solvedTurn, 1e-2f);
}

struct StoredTransition {
  float set;
  float stored;
};

void PrintTo(const StoredTransition& c, std::ostream* os) { *os << "set " << c.set; }

class IKTransitionTest : public IKControlTest, public ::testing::WithParamInterface<StoredTransition> {};

TEST_P(IKTransitionTest, IsClampedAndStoredBackAfterTheFirstFrame) {
  LoadArm(kShoulder + host::Vec3{0.1f, -0.25f, 0.4f});
  arm.ik->transition = GetParam().set;
  host.Frames(1);
  EXPECT_FLOAT_EQ(arm.ik->transition, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Values, IKTransitionTest,
                         ::testing::Values(StoredTransition{1.7f, 1.0f}, StoredTransition{-0.2f, 0.0f},
                                           StoredTransition{0.4f, 0.4f}));

TEST_F(IKControlTest, ElbowAngleSwingsTheElbowAroundTheLineButNotTheWrist) {
  const host::Vec3 grip = kShoulder + host::Vec3{0.1f, -0.25f, 0.4f};
  LoadArm(grip);
  host.Frames(1);
  const host::Vec3 elbowAtZero = Elbow();

  LoadArm(grip);
  arm.ik->elbowAngle = 40.0f;
  host.Frames(1);
  EXPECT_LT(host::math::Distance(Wrist(), grip), kMillimetre);
  // The elbow circles the shoulder-target line: same distance from the shoulder, turned by 40
  // degrees about the line.
  const host::Vec3 line = host::math::Normalized(grip - kShoulder);
  // Projection drops the part of the elbow offset that lies along the line, which the swing does
  // not change, and leaves the spoke at right angles to it. The signed angle between the two
  // spokes is then the swing itself, direction included.
  const host::Vec3 before = host::math::ProjectOnPlane(elbowAtZero - kShoulder, line);
  const host::Vec3 after = host::math::ProjectOnPlane(Elbow() - kShoulder, line);
  EXPECT_NEAR(host::math::SignedAngle(before, after, line), 40.0f, 0.05f);
  EXPECT_NEAR(host::math::Distance(Elbow(), kShoulder), 0.33f, 1e-5f);
}

// Distances at which no triangle exists. With bones of 0.33 and 0.31 the wrist cannot come nearer
// to the shoulder than 0.02, so a target at 0.01 is out of range on the near side.
struct TooClose {
  float upper;
  float fore;
  float distance;  // below |upper - fore|, down to the shoulder itself
};

void PrintTo(const TooClose& c, std::ostream* os) {
  *os << "upper " << c.upper << " fore " << c.fore << " distance " << c.distance;
}

class IKTooCloseTest : public IKControlTest, public ::testing::WithParamInterface<TooClose> {};

TEST_P(IKTooCloseTest, FoldsTheArmCompletelyWithoutNaN) {
  const TooClose c = GetParam();
  // The vector has unit length (0.36 + 0.64 = 1), so the target sits c.distance away from the
  // shoulder.
  LoadArm(kShoulder + host::Vec3{0.0f, -0.6f, 0.8f} * c.distance, c.upper, c.fore);
  // The second frame solves again from the folded pose, so a bad value left by the first would
  // show.
  host.Frames(2);
  ASSERT_TRUE(IsFinite(Elbow()));
  ASSERT_TRUE(IsFinite(Wrist()));
  // Folded: the forearm runs straight back along the upper arm, bringing the wrist as near to
  // the target as the bones allow.
  EXPECT_GT(DegreesApart(Wrist() - Elbow(), Elbow() - Shoulder()), 179.0f);
  // For 0.25 and 0.31 the upper arm points away from the target and the forearm comes back past
  // the shoulder, leaving the wrist 0.06 out. Equal bones bring it onto the shoulder itself.
  EXPECT_NEAR(host::math::Distance(Shoulder(), Wrist()), std::fabs(c.upper - c.fore), kMillimetre);
}

INSTANTIATE_TEST_SUITE_P(Targets, IKTooCloseTest,
                         ::testing::Values(TooClose{0.33f, 0.31f, 0.01f},  // longer upper arm: cosine above 1
                                           TooClose{0.25f, 0.31f, 0.03f},  // longer forearm: cosine below -1
                                           TooClose{0.33f, 0.31f, 0.0f},   // on the shoulder: zero distance
                                           TooClose{0.30f, 0.30f, 0.0f})); // equal bones: 0 / 0

// The expected angle is the one at the shoulder, between the upper arm and the line to the target.
struct Bend {
  float upper;
  float fore;
  float distance;
  float degrees;
};

void PrintTo(const Bend& c, std::ostream* os) {
  *os << "upper " << c.upper << " fore " << c.fore << " distance " << c.distance;
}

class ShoulderBendTest : public ::testing::TestWithParam<Bend> {};

// For bones 0.3 and 0.4 at distance 0.5 the cosine is (0.09 + 0.25 - 0.16) / (2 * 0.3 * 0.5) =
// 0.6, which gives 53.13 degrees. For 0.33, 0.31 and 0.01 it would be about 1.95, so it is held at
// 1 and the angle is 0.
TEST_P(ShoulderBendTest, FollowsTheLawOfCosinesWithinBounds) {
  const Bend c = GetParam();
  const float bend = IKControl::ShoulderBend(c.upper, c.fore, c.distance);
  ASSERT_TRUE(std::isfinite(bend));
  EXPECT_NEAR(bend * host::math::kRad2Deg, c.degrees, 0.05f);
}

// A zero distance or upper arm would put zero in the divisor, so both count as no bend. The row
// just inside reach keeps its third of a degree, which shows that the bound does not cut in early.
INSTANTIATE_TEST_SUITE_P(Triangles, ShoulderBendTest,
                         ::testing::Values(Bend{0.3f, 0.3f, 0.3f, 60.0f},             // equilateral
                                           Bend{0.3f, 0.4f, 0.5f, 53.13f},            // 3-4-5
                                           Bend{0.3f, 0.3f, 0.6f - 0.00001f, 0.33f},  // just inside reach: real
                                           Bend{0.33f, 0.31f, 0.01f, 0.0f},           // bounded at 1
                                           Bend{0.25f, 0.31f, 0.03f, 180.0f},         // bounded at -1
                                           Bend{0.3f, 0.3f, 0.0f, 0.0f},              // zero distance: straight
                                           Bend{0.0f, 0.3f, 0.2f, 0.0f}));            // no upper arm: straight

enum class Missing { Forearm, Hand, Target };

void PrintTo(Missing m, std::ostream* os) {
  *os << (m == Missing::Forearm ? "no forearm" : m == Missing::Hand ? "no hand" : "no target");
}

class IKMissingTest : public IKControlTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(IKMissingTest, LeavesTheBonesUntouched) {
  LoadArm(kShoulder + host::Vec3{0.1f, -0.25f, 0.4f});
  // Cleared before the first frame, so scene start already meets the null reference. The bone
  // pointers in arm are separate and stay usable for the checks.
  switch (GetParam()) {
    case Missing::Forearm: arm.ik->forearm = nullptr; break;
    case Missing::Hand: arm.ik->hand = nullptr; break;
    case Missing::Target: arm.ik->target = nullptr; break;
  }
  const host::Quat upper = arm.upperArm->rotation();
  const host::Quat fore = arm.forearm->rotation();
  host.Frames(3);
  // Exact equality, because with a reference missing nothing may be written to the bones, not even
  // a recomputed copy of the same rotation.
  EXPECT_EQ(arm.upperArm->rotation(), upper);
  EXPECT_EQ(arm.forearm->rotation(), fore);
}

INSTANTIATE_TEST_SUITE_P(Fields, IKMissingTest, ::testing::Values(Missing::Forearm, Missing::Hand, Missing::Target));

TEST_F(IKControlTest, DescribesAllItsFields) {
  LoadArm(kShoulder + host::Vec3{0.1f, -0.25f, 0.4f});
  host.Frames(1);
  const auto fields = presentation_test::DescribedFields(host.scene(), "Torso/UpperArmR", "IKControl");
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields.at("forearm"), "Torso/UpperArmR/ForearmR");
  EXPECT_EQ(fields.at("hand"), "Torso/UpperArmR/ForearmR/HandR");
  EXPECT_EQ(fields.at("target"), "Grip");
  // The test sets neither value, and 1 and 0 are exact in binary, unlike the measured lengths,
  // which need a tolerance.
  EXPECT_EQ(fields.at("transition"), 1.0);
  EXPECT_EQ(fields.at("elbowAngle"), 0.0);
  EXPECT_EQ(fields.at("armIK"), "Torso/UpperArmR/Arm IK");
  EXPECT_EQ(fields.at("armRotation"), "Torso/UpperArmR/Arm IK/Arm Rotation");
  EXPECT_NEAR(fields.at("upperArmLength").get<float>(), 0.33f, 1e-6f);
  EXPECT_NEAR(fields.at("forearmLength").get<float>(), 0.31f, 1e-6f);
  EXPECT_NEAR(fields.at("armLength").get<float>(), 0.64f, 1e-6f);
}

// The whole rider: the handlebar turns in the frame step, the arms follow after the frame.
class RiderOnHandlebarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Load("Level", [this](host::Scene& scene) {
      rig = testing_support::BuildRiderRig(scene, "Quad", {5, 0, -3});
      rig.bars.handlebar->gameObject().AddComponent<HandlebarsSteering>();
    });
  }
  testing_support::TestEngine host;
  testing_support::RiderRig rig;
};

TEST_F(RiderOnHandlebarTest, BothHandsStayOnTheGripsWhileTheHandlebarTurns) {
  for (float input : {1.0f, -1.0f, 0.3f, 0.0f}) {
    // The hold of 1000 seconds outlasts the loop, and the next call replaces it.
    host::Input::HoldAxis("Horizontal", input, 1000.0f);
    for (int frame = 0; frame < 20; ++frame) {
      // Checked after each frame and not once settled: arms solved before the steering would trail
      // the moving grips by a frame.
      host.Frames(1);
      ASSERT_LT(host::math::Distance(rig.leftArm.hand->position(), rig.bars.leftGrip->position()), kMillimetre)
          << "input " << input << " frame " << frame;
      ASSERT_LT(host::math::Distance(rig.rightArm.hand->position(), rig.bars.rightGrip->position()), kMillimetre)
          << "input " << input << " frame " << frame;
    }
  }
}

// Where the elbow sits off the shoulder-grip line, at right angles to it.
host::Vec3 ElbowOffTheLine(const testing_support::ArmRig& arm) {
  const host::Vec3 shoulder = arm.upperArm->position();
  const host::Vec3 line = host::math::Normalized(arm.ik->target->position() - shoulder);
  return host::math::ProjectOnPlane(arm.forearm->position() - shoulder, line);
}

TEST_F(RiderOnHandlebarTest, TheElbowsSettleOutToTheSidesAndMoveSmoothlyWhileSteering) {
  host.Frames(60);
  const host::Vec3 right = ElbowOffTheLine(rig.rightArm);
  const host::Vec3 left = ElbowOffTheLine(rig.leftArm);
  EXPECT_GT(right.x, 0.15f);
  EXPECT_LT(left.x, -0.15f);
  // A small height beside a large sideways offset means the elbows point outwards and do not hang
  // down.
  EXPECT_LT(std::fabs(right.y), 0.1f);
  EXPECT_LT(std::fabs(left.y), 0.1f);

  float largestStep = 0.0f;
  // Positions from the frame before, in the same left-right order as now.
  host::Vec3 elbows[2] = {rig.leftArm.forearm->position(), rig.rightArm.forearm->position()};
  for (float input : {1.0f, -1.0f, 0.5f, 0.0f}) {
    host::Input::HoldAxis("Horizontal", input, 1000.0f);
    for (int frame = 0; frame < 60; ++frame) {
      host.Frames(1);
      const host::Vec3 now[2] = {rig.leftArm.forearm->position(), rig.rightArm.forearm->position()};
      for (int i = 0; i < 2; ++i) largestStep = std::max(largestStep, host::math::Distance(now[i], elbows[i]));
      elbows[0] = now[0];
      elbows[1] = now[1];
    }
  }
  // Full lock to full lock moves a grip about 4 cm a frame; the elbows follow without swinging
  // round the line.
  EXPECT_LT(largestStep, 0.07f);
  // Steering has been back at zero for a second, so the elbows must be where they began; drift
  // built up from frame to frame would show here.
  ExpectNear(ElbowOffTheLine(rig.rightArm), right, kMillimetre);
  ExpectNear(ElbowOffTheLine(rig.leftArm), left, kMillimetre);
}

// A run that draws no frames leaves the arms alone until a dump asks for them; then they settle
// onto the grips where the handlebar has turned to.
TEST_F(RiderOnHandlebarTest, AnUndrawnRunSolvesTheArmsOnlyWhenAskedToCatchUp) {
  struct RestoreDrawn {
    ~RestoreDrawn() { host::FrameOutput::SetDrawn(true); }
  } restore;
  host.Frames(1);
  host::FrameOutput::SetDrawn(false);
  const host::Vec3 wristBefore = rig.rightArm.hand->localPosition();
  const host::Quat upperBefore = rig.rightArm.upperArm->localRotation();
  const host::Quat barsBefore = rig.bars.handlebar->localRotation();
  host::Input::HoldAxis("Horizontal", 1.0f, 1000.0f);
  host.Frames(30);
  // Neither the arms nor the bars move in undrawn frames.
  EXPECT_EQ(rig.rightArm.upperArm->localRotation(), upperBefore);
  EXPECT_EQ(rig.rightArm.hand->localPosition(), wristBefore);
  EXPECT_EQ(rig.bars.handlebar->localRotation(), barsBefore);

  // The catch-up turns the bars to the held steering, then the arms follow the grips there.
  host.scene().CatchUpPresentation();
  EXPECT_GT(presentation_test::DegreesBetween(rig.bars.handlebar->localRotation(), barsBefore), 20.0f);
  EXPECT_LT(host::math::Distance(rig.leftArm.hand->position(), rig.bars.leftGrip->position()), kMillimetre);
  EXPECT_LT(host::math::Distance(rig.rightArm.hand->position(), rig.bars.rightGrip->position()), kMillimetre);
}

}  // namespace
}  // namespace presentation

#include "presentation/smooth_follow_advanced.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "described_fields.h"
#include "host/core/time.h"
#include "host/physics/box_collider.h"
#include "host/physics/terrain.h"
#include "host/physics/terrain_collider.h"
#include "host/render/camera.h"
#include "pose_expectations.h"
#include "support/test_engine.h"
#include "support/listed_fields.h"

namespace presentation {
namespace {

using host::Vec3;
using presentation_test::ExpectNear;

// This is a layer index, not a mask. Tests turn it into a bit with LayerBit before storing it in
// terrainLayer.
constexpr int kTerrainLayer = 8;

// Angles are in degrees, and t is the fraction of the turn before clamping. For target 350, camera
// 10 and t 0.2 the short way is -20 degrees, a fifth of it is -4, and the heading becomes 6.
struct HeadingCase {
  float target, camera, t, expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HeadingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HeadingCase& c, std::ostream* os) {
  *os << "target " << c.target << " camera " << c.camera << " t " << c.t;
}

class HeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingTest, TurnsTheShortWayByTheClampedFraction) {
  const HeadingCase& c = GetParam();
  const float heading = SmoothFollowAdvanced::DampedHeading(c.target, c.camera, c.t);
  // Comparing through DeltaAngle makes headings a full turn apart equal, so a result of -160
  // satisfies an expected 200.
  EXPECT_NEAR(host::math::DeltaAngle(heading, c.expected), 0.0f, 1e-4f) << heading;
}

INSTANTIATE_TEST_SUITE_P(Headings, HeadingTest,
                         ::testing::Values(HeadingCase{350, 10, 0.2f, 6},     // through 0, not through 180
                                           HeadingCase{10, 350, 0.2f, 354},   // and back the other way
                                           HeadingCase{90, 0, 0.5f, 45},
                                           HeadingCase{190, 10, 0.5f, 100},   // exactly opposite: the positive way
                                           HeadingCase{200, 10, 1.0f, 200},   // a fraction of 1 lands on it (as -160)
                                           HeadingCase{120, 40, 3.0f, 120},   // clamped to 1
                                           HeadingCase{120, 40, 0.0f, 40},    // no time, no turn
                                           HeadingCase{120, 40, -1.0f, 40}));

// A chase camera on a camera object, a target to follow and, where a test wants one, a flat
// terrain tile around the origin with its surface at `groundHeight`.
class SmoothFollowTest : public ::testing::Test {
 protected:
  // Load runs the callback to fill the scene, and the pointers kept here refer to objects that
  // live in that scene. No frame has run when SetUp returns, so whatever a test sets before its
  // first frame is in place at scene start.
  void SetUp() override {
    host.Load("Follow", [this](host::Scene& scene) {
      targetObject = &scene.CreateObject("Target");
      host::SceneObject& cameraObject = scene.CreateObject("Main Camera");
      camera = &cameraObject.AddComponent<host::Camera>();
      camera->nearClipPlane = 0.5f;
      follow = &cameraObject.AddComponent<SmoothFollowAdvanced>();
      follow->target = targetObject;
      tileObject = &scene.CreateObject("Tile");
      // With a size of 400 this corner makes the tile span -200 to 200 on x and z, so a camera
      // near the origin is above it and one at x 1000 is not.
      tileObject->transform().SetPosition({-200, 0, -200});
      tileObject->SetLayer(kTerrainLayer);
      tile = &tileObject->AddComponent<host::Terrain>();
      // Five samples a side give the 25 heights that SetGround writes; the two numbers have to
      // change together.
      tile->terrainData().SetHeightmapResolution(5);
      tile->terrainData().SetSize({400, 50, 400});
      tileObject->AddComponent<host::TerrainCollider>();
    });
  }
  // Heights are in world units, not fractions of the tile's height of 50: after SetGround(2) the
  // terrain test expects ground at 2.
  void SetGround(float height) { tile->terrainData().SetHeights(std::vector<float>(25, height)); }
  // Sets yaw alone, so pitch and roll left by an earlier frame are cleared as well.
  void PlaceCamera(Vec3 position, float yaw) {
    cameraTransform().SetPosition(position);
    cameraTransform().SetRotation(host::math::Euler(0, yaw, 0));
  }
  void PlaceTarget(Vec3 position, float yaw) {
    targetObject->transform().SetPosition(position);
    targetObject->transform().SetRotation(host::math::Euler(0, yaw, 0));
  }
  // Runs one frame whose scaled frame time is `seconds`.
  void Frame(float seconds) { host.Frames(1, seconds); }
  host::Transform& cameraTransform() { return follow->transform(); }
  Vec3 cameraPosition() { return cameraTransform().position(); }
  // Leaves height out, because the follower keeps its distance in the horizontal plane while
  // height is damped separately. It reads the target's transform, so the target must still exist.
  float HorizontalDistance() {
    const Vec3 d = cameraPosition() - targetObject->transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
  }

  // This member shares its name with the namespace. A name in front of :: is looked up only among
  // namespaces, types and templates, so host::Camera still means the namespace, while host.Load
  // means this object.
  testing_support::TestEngine host;
  host::SceneObject* targetObject = nullptr;
  host::SceneObject* tileObject = nullptr;
  host::Terrain* tile = nullptr;
  host::Camera* camera = nullptr;
  SmoothFollowAdvanced* follow = nullptr;
};

TEST_F(SmoothFollowTest, CreatedWithItsDefaults) {
  // A separate instance is needed because SetUp has already changed the fixture's own follower.
  SmoothFollowAdvanced fresh;
  EXPECT_FLOAT_EQ(fresh.distance, 10.0f);
  EXPECT_FLOAT_EQ(fresh.rotationDamping, 0.0f);
  EXPECT_EQ(fresh.terrainLayer, 0u);
  EXPECT_FALSE(fresh.heightDamp);
  EXPECT_FLOAT_EQ(fresh.heightDamping, 0.0f);
  EXPECT_FLOAT_EQ(fresh.nearClipDistance, 0.0f);
  EXPECT_FLOAT_EQ(fresh.focusedHeight, 1.0f);
  EXPECT_FLOAT_EQ(fresh.minimumHeight, 0.5f);
}

TEST_F(SmoothFollowTest, TheHeadingExampleEndsAtSixDegrees) {
  follow->rotationDamping = 2;
  follow->distance = 8;
  PlaceTarget({0, 0, 0}, 350);
  PlaceCamera({0, 0, -8}, 10);
  // Damping 2 over 0.1 s gives the fraction 0.2, the same numbers as the first heading case: from
  // 10 towards 350 ends at 6.
  Frame(0.1f);
  EXPECT_NEAR(cameraTransform().eulerAngles().y, 6.0f, 1e-3f);
  const float radians = 6.0f * host::math::kDeg2Rad;
  // The camera stands 8 behind the target along its new heading. Forward at yaw a is (sin a, 0,
  // cos a), which gives both minus signs, and y is the target's height because height damping is
  // off.
  ExpectNear(cameraPosition(), {-8 * std::sin(radians), 0, -8 * std::cos(radians)}, 1e-4f);
}

TEST_F(SmoothFollowTest, WithoutHeightDampingTheCameraTakesTheTargetsHeightAndLooksLevel) {
  PlaceTarget({5, 12, 5}, 0);
  PlaceCamera({0, 40, 0}, 0);
  Frame(1.0f / 60.0f);
  // Both yaws are 0, so behind means along -z: the default distance of 10 takes z from 5 to -5.
  // The old height of 40 leaves no trace, and with equal heights the view is level.
  ExpectNear(cameraPosition(), {5, 12, -5}, 1e-4f);
  EXPECT_NEAR(cameraTransform().forward().y, 0.0f, 1e-5f);
}

TEST_F(SmoothFollowTest, TheHorizontalDistanceIsExactEveryFrame) {
  follow->distance = 8.25f;
  follow->rotationDamping = 2;
  follow->heightDamp = true;
  follow->heightDamping = 5;
  // The target weaves, advances and turns 3 degrees a frame while heading and height lag behind;
  // none of that may leak into the distance. Two seconds also take in the placement due a tenth of
  // a second after scene start.
  for (int i = 0; i < 120; ++i) {
    PlaceTarget({std::sin(i * 0.1f) * 30, 2, static_cast<float>(i)}, static_cast<float>(i * 3));
    Frame(1.0f / 60.0f);
    ASSERT_NEAR(HorizontalDistance(), 8.25f, 1e-3f) << "frame " << i;
  }
}

TEST_F(SmoothFollowTest, AFrameTimeOfZeroKeepsHeadingAndHeightButStillPlacesAndAims) {
  SetGround(0);
  follow->terrain = tile;
  follow->heightDamp = true;
  follow->heightDamping = 5;
  follow->rotationDamping = 2;
  follow->distance = 6;
  PlaceTarget({0, 1, 0}, 90);
  PlaceCamera({3, 7, -4}, 30);
  // A scale of 0 makes the frame time the follower sees 0, whatever length is given to Frame.
  host::Time::SetTimeScale(0);
  Frame(1.0f / 60.0f);
  // The camera's own yaw of 30 sets the direction, not the target's 90, because a zero fraction
  // turns nothing. Position and aim are still computed from it, so the camera moves from (3, 7,
  // -4) to 6 behind the target at its old height of 7.
  const float radians = 30.0f * host::math::kDeg2Rad;
  ExpectNear(cameraPosition(), {-6 * std::sin(radians), 7, -6 * std::cos(radians)}, 1e-4f);
  EXPECT_NEAR(cameraTransform().eulerAngles().y, 30.0f, 1e-3f);
  EXPECT_GT(cameraTransform().eulerAngles().x, 0.0f);  // pitched down towards the target
}

TEST_F(SmoothFollowTest, AFrameTimeOfZeroMakesNoFloorCorrection) {
  SetGround(0);
  follow->terrain = tile;
  follow->heightDamp = true;
  // The floor is at 1, so the camera starts 4 below it. The correction is scaled by the frame time
  // and is therefore 0 here.
  PlaceCamera({0, -3, -10}, 0);
  host::Time::SetTimeScale(0);
  Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(cameraPosition().y, -3.0f);
}

// Below the floor the step is the gap to the floor times 1000 times the frame time, with that
// factor clamped to 1.
struct FloorCase {
  float frameSeconds, startHeight, expectedHeight;
};

void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.frameSeconds * 1000 << " ms from " << c.startHeight; }

// WithParamInterface adds parameters to a fixture that already derives from Test; TestWithParam
// would bring in Test a second time.
class SmoothFollowFloorTest : public SmoothFollowTest, public ::testing::WithParamInterface<FloorCase> {};

// Ground 0, near clip 0.5 and minimum height 0.5 put the floor at 1.
TEST_P(SmoothFollowFloorTest, BelowTheFloorTheCameraClosesAThousandTimesTheFrameTime) {
  const FloorCase& c = GetParam();
  SetGround(0);
  follow->terrain = tile;  // kept while the probe finds nothing: the camera is under the surface
  follow->heightDamp = true;
  follow->heightDamping = 5;
  // Matters only to the row that starts on the floor, where ordinary damping towards ground plus 3
  // takes over.
  follow->focusedHeight = 3;
  PlaceCamera({0, c.startHeight, -10}, 0);
  Frame(c.frameSeconds);
  EXPECT_NEAR(cameraPosition().y, c.expectedHeight, 1e-4f);
}

// At 0.0004 s the factor is 0.4: from 0 the camera rises to 0.4, and from -2 it covers 0.4 of 3
// and reaches -0.8. At 0.002 s the factor 2 is clamped, so the camera lands on 1. The last row
// starts on the floor and uses the damping instead: 5 times 0.1 is half the way from 1 to 3, which
// is 2.
INSTANTIATE_TEST_SUITE_P(Frames, SmoothFollowFloorTest,
                         ::testing::Values(FloorCase{0.0004f, 0.0f, 0.4f},     // slow motion at 60 frames a second
                                           FloorCase{0.0004f, -2.0f, -0.8f},
                                           FloorCase{0.002f, 0.0f, 1.0f},      // over a millisecond: onto the floor
                                           FloorCase{1.0f / 60, -5.0f, 1.0f},
                                           FloorCase{0.1f, 1.0f, 2.0f}));      // on the floor counts as above it

TEST_F(SmoothFollowTest, OverTerrainTheHeightFollowsTheGroundUnderTheCamera) {
  SetGround(2);
  follow->terrainLayer = host::Physics::LayerBit(kTerrainLayer);
  follow->heightDamp = true;
  follow->heightDamping = 5;
  follow->focusedHeight = 3.35f;
  PlaceTarget({0, 30, 0}, 0);  // the target's own height does not matter over terrain
  PlaceCamera({0, 10, -10}, 0);
  Frame(0.1f);
  // The test never assigns the tile, so finding it here shows that the downward probe stored it.
  EXPECT_EQ(follow->terrain.Get(), tile);
  EXPECT_EQ(follow->hit.collider->gameObject().name(), "Tile");
  // The goal is ground 2 plus 3.35, or 5.35, and the fraction is 5 times 0.1. Half the way down
  // from 10 gives 7.675; the target's height of 30 would have raised the camera.
  EXPECT_NEAR(cameraPosition().y, 10 + (2 + 3.35f - 10) * 0.5f, 1e-4f);
}

TEST_F(SmoothFollowTest, WithoutATileTheHeightFollowsTheTarget) {
  follow->heightDamp = true;
  follow->heightDamping = 5;
  follow->focusedHeight = 3;
  PlaceTarget({0, 4, 0}, 0);
  PlaceCamera({0, 10, -10}, 0);
  Frame(0.1f);
  // The tile does lie under the camera, but the layer mask is still 0, so the probe cannot hit it.
  // The goal is then target height 4 plus 3, and half the way from 10 to 7 is 8.5.
  EXPECT_EQ(follow->terrain.Get(), nullptr);
  EXPECT_NEAR(cameraPosition().y, 10 + (4 + 3 - 10) * 0.5f, 1e-4f);
}

TEST_F(SmoothFollowTest, AHitOnSomethingElseClearsTheTile) {
  SetGround(0);
  host::SceneObject& roof = host.scene().CreateObject("Roof");
  roof.SetLayer(3);
  // The roof stands between the camera at 8 and the ground at 0, so a downward probe meets it
  // first. Both layers are in the mask, and the hit object carries no terrain.
  roof.transform().SetPosition({0, 5, -10});
  roof.AddComponent<host::BoxCollider>().size = {4, 1, 4};
  follow->terrain = tile;
  follow->terrainLayer = host::Physics::LayerBit(kTerrainLayer) | host::Physics::LayerBit(3);
  follow->heightDamp = true;
  // 100 times 0.1 is clamped to a full step, so one frame shows the goal itself: 20 + 1 = 21 from
  // the target, where the old tile would have given 0 + 1.
  follow->heightDamping = 100;
  follow->focusedHeight = 1;
  PlaceTarget({0, 20, 0}, 0);
  PlaceCamera({0, 8, -10}, 0);
  Frame(0.1f);
  EXPECT_EQ(follow->terrain.Get(), nullptr);
  EXPECT_NEAR(cameraPosition().y, 21.0f, 1e-4f);
}

TEST_F(SmoothFollowTest, AProbeThatMissesKeepsTheLastTile) {
  SetGround(0);
  follow->terrainLayer = host::Physics::LayerBit(kTerrainLayer);
  follow->heightDamp = true;
  PlaceCamera({0, 10, -10}, 0);
  Frame(1.0f / 60.0f);
  // Without a tile found in the first frame, the check after the miss would prove nothing, so the
  // test stops here if there is none.
  ASSERT_EQ(follow->terrain.Get(), tile);
  PlaceCamera({1000, 10, 1000}, 0);  // off the tile: nothing below
  Frame(1.0f / 60.0f);
  EXPECT_EQ(follow->terrain.Get(), tile);
}

TEST_F(SmoothFollowTest, CameraPositionRestartsTheHeightFromTheTargetAtATenthOfASecond) {
  follow->heightDamp = true;
  follow->heightDamping = 0;  // no damping: only the first placement moves the height
  PlaceTarget({0, 2, 0}, 0);
  PlaceCamera({0, 50, -10}, 0);
  host.Frames(1, 0.03f);  // scene start at 0.03 s: the placement is due at 0.13 s
  // These three frames reach 0.06, 0.09 and 0.12 s, just short of the placement; the next one
  // reaches 0.15 s and triggers it.
  host.Frames(3, 0.03f);
  EXPECT_FLOAT_EQ(cameraPosition().y, 50.0f);
  host.Frames(1, 0.03f);
  EXPECT_FLOAT_EQ(cameraPosition().y, 2.0f);
  EXPECT_NEAR(HorizontalDistance(), 10.0f, 1e-4f);
}

TEST_F(SmoothFollowTest, SceneStartCopiesTheNearClip) {
  host.Frames(1);
  // The component's own default is 0, so 0.5 can only have come from the camera set up by the
  // fixture.
  EXPECT_FLOAT_EQ(follow->nearClipDistance, 0.5f);
}

TEST_F(SmoothFollowTest, AMissingOrDestroyedTargetMakesTheFrameANoOp) {
  PlaceCamera({1, 2, 3}, 45);
  follow->target = nullptr;
  Frame(0.2f);
  ExpectNear(cameraPosition(), {1, 2, 3}, 1e-6f);
  follow->target = targetObject;
  host.scene().Destroy(*targetObject);
  Frame(0.2f);  // removed at the end of this frame
  // The target still exists while the destroying frame runs, so that frame can move the camera.
  // Placing it again gives the last frame a known pose to leave alone.
  PlaceCamera({1, 2, 3}, 45);
  Frame(0.2f);
  // Nothing resets the field after the destruction; the reference itself turns false once its
  // object is gone.
  EXPECT_FALSE(follow->target);
  ExpectNear(cameraPosition(), {1, 2, 3}, 1e-6f);
}

TEST_F(SmoothFollowTest, DisabledItNeitherFollowsNorPlacesItselfLater) {
  PlaceTarget({0, 2, 0}, 0);
  PlaceCamera({7, 50, 7}, 0);
  host.Frames(1);
  follow->SetEnabled(false);
  // Half a second goes well past the placement due a tenth of a second after scene start.
  host.Seconds(0.5f);
  ExpectNear(cameraPosition(), {0, 2, -10}, 1e-4f);  // where the first frame left it
}

TEST_F(SmoothFollowTest, DescribesAllItsFields) {
  follow->terrain = tile;
  host.Frames(1);
  const auto fields = presentation_test::DescribedFields(host.scene(), "Main Camera", "SmoothFollowAdvanced");
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields.at("target"), "Target");
  EXPECT_EQ(fields.at("distance"), 10.0);
  EXPECT_EQ(fields.at("terrain"), "Tile");
  testing_support::ExpectDescribesItsFieldList(*follow);
}

}  // namespace
}  // namespace presentation

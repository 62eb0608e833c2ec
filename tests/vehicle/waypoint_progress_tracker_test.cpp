#include "vehicle/waypoint_progress_tracker.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/automation/state_dump.h"
#include "host/core/scene.h"
#include "support/test_engine.h"
#include "support/listed_fields.h"

namespace {

using host::Vec3;
using vehicle::ProgressStyle;
using vehicle::WaypointCircuit;
using vehicle::WaypointProgressTracker;
namespace math = host::math;

// A closed loop starting at the origin with a long first leg along +z.
const std::vector<Vec3> kLoop = {{0, 0, 0}, {0, 0, 200}, {80, 0, 240}, {160, 0, 120}, {90, 0, -60}};
// Has to equal the step of engine_.Frames(n) without a duration: the driving test moves the
// vehicle by kSpeed * kFrame per call and expects a measured speed of kSpeed.
constexpr float kFrame = 1.0f / 60.0f;

// The tolerance applies to each axis separately, not to the distance between the two points.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Tests fill this with designated initializers, which must follow the declaration order, so moving
// a field can stop them compiling.
struct LevelOptions {
  bool smooth = true;
  ProgressStyle style = ProgressStyle::SmoothAlongRoute;
  Vec3 vehicleAt{0, 0, 0};
  bool trackerEnabled = true;
  bool editorTarget = false;
};

// GoogleTest builds a new fixture object for each test, so no scene or tracker state carries over.
// The aliases further down only give groups of tests their own suite names.
class TrackerFixture : public ::testing::Test {
 protected:
  // A level with the circuit and one vehicle carrying a tracker, as the level editor sets them up.
  void Build(const LevelOptions& options) {
    // The callback captures by reference and stores pointers to the objects it creates, so the
    // members below are usable only after Build has returned.
    engine_.Load("Route", [&](host::Scene& scene) {
      host::SceneObject& route = scene.CreateObject("Route");
      circuit_ = &route.AddComponent<WaypointCircuit>();
      circuit_->SetSmoothRoute(options.smooth);
      for (size_t k = 0; k < kLoop.size(); ++k) {
        host::SceneObject& waypoint = scene.CreateObject("Waypoint " + std::to_string(k), &route.transform());
        // Waypoint k is yawed by 30 * k degrees, so waypoint 2 faces 60 degrees while waypoint 0
        // stays unturned.
        waypoint.transform().SetPositionAndRotation(kLoop[k], math::Euler(0, 30.0f * static_cast<float>(k), 0));
        // The list order is the route order; tests index kLoop and the circuit's waypoints with
        // the same number.
        circuit_->waypointList.items.push_back(&waypoint);
      }
      vehicle_ = &scene.CreateObject("Adam");
      vehicle_->transform().SetPosition(options.vehicleAt);
      tracker_ = &vehicle_->AddComponent<WaypointProgressTracker>();
      tracker_->SetCircuit(circuit_);
      tracker_->SetProgressStyle(options.style);
      tracker_->SetEnabled(options.trackerEnabled);
      if (options.editorTarget) {
        editorTarget_ = &scene.CreateObject("Editor Target");
        tracker_->target = editorTarget_;
      }
    });
  }

  // Needs an existing target, so call it only after a frame has run with the tracker enabled, or
  // with an editor target.
  Vec3 TargetPosition() const { return tracker_->target->position(); }
  void MoveVehicle(const Vec3& to) { vehicle_->transform().SetPosition(to); }

  testing_support::TestEngine engine_;
  // These pointers don't own anything; editorTarget_ stays null unless the option asks for it.
  WaypointCircuit* circuit_ = nullptr;
  host::SceneObject* vehicle_ = nullptr;
  host::SceneObject* editorTarget_ = nullptr;
  WaypointProgressTracker* tracker_ = nullptr;
};

using TrackerSetUpTest = TrackerFixture;

// Other tests rely on these values, such as the look-ahead of 5 + 0.1 * speed and the threshold of
// 4 that the 3.9 and 4.1 cases straddle.
TEST_F(TrackerSetUpTest, DefaultsAreTheEditorDefaults) {
  Build({});

  EXPECT_FLOAT_EQ(tracker_->lookAheadForTargetOffset(), 5.0f);
  EXPECT_FLOAT_EQ(tracker_->lookAheadForTargetFactor(), 0.1f);
  EXPECT_FLOAT_EQ(tracker_->lookAheadForSpeedOffset(), 10.0f);
  EXPECT_FLOAT_EQ(tracker_->lookAheadForSpeedFactor(), 0.2f);
  EXPECT_FLOAT_EQ(tracker_->pointToPointThreshold(), 4.0f);
  EXPECT_EQ(static_cast<int>(ProgressStyle::SmoothAlongRoute), 0);
  EXPECT_EQ(static_cast<int>(ProgressStyle::PointToPoint), 1);
}

TEST_F(TrackerSetUpTest, CreatesANamedTargetOnItsFirstRun) {
  Build({});
  EXPECT_FALSE(tracker_->target);

  engine_.Frames(1);

  ASSERT_TRUE(tracker_->target);
  EXPECT_EQ(tracker_->target.object()->name(), "Adam Waypoint Target");
  EXPECT_EQ(engine_.scene().FindByName("Adam Waypoint Target"), tracker_->target.object());
}

TEST_F(TrackerSetUpTest, KeepsATargetSetInTheEditor) {
  Build({.editorTarget = true});

  engine_.Frames(1);

  EXPECT_EQ(tracker_->target.object(), editorTarget_);
  EXPECT_EQ(engine_.scene().FindByName("Adam Waypoint Target"), nullptr);
}

TEST_F(TrackerSetUpTest, StaysInertUntilFirstEnabled) {
  Build({.vehicleAt = {0, 0, 50}, .trackerEnabled = false});
  engine_.Frames(10);
  EXPECT_FALSE(tracker_->target);
  EXPECT_EQ(tracker_->progressDistance(), 0.0f);

  // A single frame after enabling has to do both the set-up and the first update: the target
  // exists and progress has already moved.
  tracker_->SetEnabled(true);
  engine_.Frames(1);

  ASSERT_TRUE(tracker_->target);
  EXPECT_GT(tracker_->progressDistance(), 0.0f);
}

TEST_F(TrackerSetUpTest, ResetRestartsProgressButKeepsSpeedAndLastPosition) {
  // Starting away from the origin makes speed and last position non-zero, so a Reset that cleared
  // either would be noticed.
  Build({.vehicleAt = {0, 0, 30}});
  engine_.Frames(20);
  const float speed = tracker_->speed();
  const Vec3 last = tracker_->lastPosition();
  ASSERT_GT(tracker_->progressDistance(), 0.0f);

  tracker_->Reset();

  EXPECT_EQ(tracker_->progressDistance(), 0.0f);
  EXPECT_EQ(tracker_->progressNum(), 0);
  EXPECT_EQ(tracker_->speed(), speed);
  EXPECT_EQ(tracker_->lastPosition(), last);
}

TEST_F(TrackerSetUpTest, DescribesEveryField) {
  Build({});
  engine_.Frames(1);

  const auto dump = nlohmann::json::parse(host::SceneStateJson(engine_.scene()));
  const nlohmann::json* fields = nullptr;
  for (const auto& object : dump["objects"]) {
    if (object["name"] == "Adam") fields = &object["components"][0]["fields"];
  }
  ASSERT_NE(fields, nullptr);
  testing_support::ExpectDescribesItsFieldList(*tracker_);
  EXPECT_EQ((*fields)["circuit"], "Route");
  EXPECT_EQ((*fields)["target"], "Adam Waypoint Target");
}

using SmoothAlongRouteTest = TrackerFixture;

TEST_F(SmoothAlongRouteTest, StandingVehicleKeepsItsTargetTheOffsetAhead) {
  Build({});  // standing on waypoint 0, which is the origin, so the measured speed stays 0

  engine_.Frames(120);

  EXPECT_EQ(tracker_->speed(), 0.0f);
  EXPECT_EQ(tracker_->progressDistance(), 0.0f);
  ExpectNear(TargetPosition(), circuit_->GetRoutePosition(tracker_->lookAheadForTargetOffset()));
  ExpectNear(tracker_->progressPoint().position, kLoop[0]);
}

TEST_F(SmoothAlongRouteTest, TargetFacesAlongTheRouteAtTheHeadingLookAhead) {
  Build({});

  engine_.Frames(1);

  // At zero speed and zero progress the heading look-ahead is just its offset, 10, whereas the
  // target's position uses the offset of 5.
  const Vec3 heading = circuit_->GetRoutePoint(tracker_->lookAheadForSpeedOffset()).direction;
  ExpectNear(tracker_->target->forward(), heading, 1e-4f);
}

TEST_F(SmoothAlongRouteTest, SpeedEstimateDecaysTowardsTheTrueSpeed) {
  Build({.vehicleAt = {0, 0, 50}});
  engine_.Frames(1);
  ASSERT_NEAR(tracker_->speed(), 50.0f, 1e-3f);

  // The first estimate of 50 comes from the jump off the origin. Losing a sixtieth of it per frame
  // leaves about 0.002 after 600 frames.
  engine_.Seconds(10.0f);

  EXPECT_LT(tracker_->speed(), 0.01f);
}

// With the vehicle at 20, the first frame closes half of 20 and reaches 10, the second closes half
// of the remaining 10 and reaches 15.
TEST_F(SmoothAlongRouteTest, ProgressClosesHalfTheGapPerFrameOnceThePointIsBehind) {
  Build({.smooth = false, .vehicleAt = {0, 0, 20}});

  engine_.Frames(1);
  EXPECT_NEAR(tracker_->progressDistance(), 10.0f, 1e-4f);
  engine_.Frames(1);
  EXPECT_NEAR(tracker_->progressDistance(), 15.0f, 1e-4f);
}

TEST_F(SmoothAlongRouteTest, FollowsADrivingVehicleWithTheSpeedDependentLookAhead) {
  Build({.smooth = false});
  constexpr float kSpeed = 10.0f;
  for (int frame = 1; frame <= 480; ++frame) {
    MoveVehicle({0, 0, kSpeed * kFrame * static_cast<float>(frame)});
    engine_.Frames(1);
  }
  // 480 frames at 10 per second cover 80, still on the straight 200 leg. Halving the gap each
  // frame leaves progress trailing by about 0.17, hence the tolerance of 0.5.
  const float driven = kSpeed * kFrame * 480.0f;

  EXPECT_NEAR(tracker_->speed(), kSpeed, 0.05f);
  EXPECT_NEAR(tracker_->progressDistance(), driven, 0.5f);
  // 5 + 0.1 * 10 gives 6, measured from the progress point rather than from the vehicle.
  const float lookAhead = tracker_->lookAheadForTargetOffset() + tracker_->lookAheadForTargetFactor() * kSpeed;
  EXPECT_NEAR(TargetPosition().z - tracker_->progressPoint().position.z, lookAhead, 0.05f);
}

TEST_F(SmoothAlongRouteTest, ProgressNeverGoesBackwards) {
  Build({.smooth = false, .vehicleAt = {0, 0, 60}});
  engine_.Frames(60);
  const float reached = tracker_->progressDistance();

  // Moving back from 60 to 5 puts the progress point ahead of the vehicle, and in that case
  // progress must stay exactly as it was.
  MoveVehicle({0, 0, 5});
  engine_.Frames(60);

  EXPECT_EQ(tracker_->progressDistance(), reached);
}

using PointToPointTest = TrackerFixture;

TEST_F(PointToPointTest, ResetPlacesTheTargetOnWaypointZero) {
  // The vehicle is far outside the threshold of waypoint 0, so the target can't advance during the
  // three frames.
  Build({.style = ProgressStyle::PointToPoint, .vehicleAt = {500, 0, 500}});

  engine_.Frames(3);

  const host::Transform& first = *circuit_->Waypoints()[0].Get();
  EXPECT_EQ(tracker_->progressNum(), 0);
  ExpectNear(TargetPosition(), first.position());
  EXPECT_LT(math::Angle(tracker_->target->rotation(), first.rotation()), 0.01f);
}

TEST_F(PointToPointTest, WrapsFromTheLastWaypointToWaypointZero) {
  Build({.style = ProgressStyle::PointToPoint, .vehicleAt = {500, 0, 500}});
  // Runs the set-up while the vehicle is far away, so the loop starts with waypoint 0 as the
  // target.
  engine_.Frames(1);

  for (size_t k = 0; k < kLoop.size(); ++k) {
    // The offset is about 1.41 long, inside the threshold of 4, so each visit advances the index
    // by one; after waypoint 4 it becomes 5 % 5 = 0.
    MoveVehicle(kLoop[k] + Vec3{1, 0, 1});
    engine_.Frames(1);
    EXPECT_EQ(tracker_->progressNum(), static_cast<int>((k + 1) % kLoop.size()));
  }
  ExpectNear(TargetPosition(), kLoop[0]);
}

// The same gap of 20 that the smooth style halves is closed here in one frame.
TEST_F(PointToPointTest, ProgressTakesTheWholeGapOnceThePointIsBehind) {
  Build({.smooth = false, .style = ProgressStyle::PointToPoint, .vehicleAt = {0, 0, 20}});

  engine_.Frames(1);

  EXPECT_NEAR(tracker_->progressDistance(), 20.0f, 1e-4f);
}

struct FirstSpeedCase {
  Vec3 vehicleAt;
  float frameSeconds;
};

class FirstSpeedTest : public TrackerFixture, public ::testing::WithParamInterface<FirstSpeedCase> {};

// lastPosition starts at the world origin, so the first frame "measures" a jump from there.
TEST_P(FirstSpeedTest, FirstSpeedEstimateIsTheDistanceFromTheOrigin) {
  Build({.vehicleAt = GetParam().vehicleAt});

  engine_.Frames(1, GetParam().frameSeconds);

  EXPECT_NEAR(tracker_->speed(), math::Magnitude(GetParam().vehicleAt), 1e-3f);
}

// For {30, 0, 40} the distance is 50. Over a sixtieth of a second that is 3000 per second, and
// weighting it by the frame time gives 50 again, so the frame length cancels out.
INSTANTIATE_TEST_SUITE_P(FrameTimesBelowOneSecond, FirstSpeedTest,
                         ::testing::Values(FirstSpeedCase{{30, 0, 40}, kFrame}, FirstSpeedCase{{3, 0, 4}, 0.25f},
                                           FirstSpeedCase{{0, 0, 12}, 0.1f}));

struct ThresholdCase {
  float gap;        // metres between the vehicle and waypoint 0
  int expectedNum;  // target waypoint after the first update
};

class PointToPointThresholdTest : public TrackerFixture, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(PointToPointThresholdTest, TargetMovesOnOnlyWithinTheThreshold) {
  Build({.style = ProgressStyle::PointToPoint, .vehicleAt = {-GetParam().gap, 0, 0}});

  engine_.Frames(1);  // first run: reset puts the target on waypoint 0, then the first update

  EXPECT_EQ(tracker_->progressNum(), GetParam().expectedNum);
  // The target has to move in the same frame as the index: with a gap of 3.9 it already stands on
  // waypoint 1 at z = 200, with 4.1 it is still at the origin.
  ExpectNear(TargetPosition(), kLoop[GetParam().expectedNum]);
}

INSTANTIATE_TEST_SUITE_P(AroundFourMetres, PointToPointThresholdTest,
                         ::testing::Values(ThresholdCase{3.9f, 1}, ThresholdCase{4.1f, 0}, ThresholdCase{0.0f, 1}));

}  // namespace

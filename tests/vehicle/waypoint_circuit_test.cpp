#include "vehicle/waypoint_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/automation/state_dump.h"
#include "host/core/scene.h"
#include "support/test_engine.h"
#include "support/listed_fields.h"

namespace {

using host::Vec3;
using vehicle::WaypointCircuit;

// An irregular closed loop: legs of different lengths and bends of different sharpness.
const std::vector<Vec3> kLoop = {{0, 0, 0}, {0, 2, 100}, {60, 4, 140}, {120, 1, 60}, {80, 0, -30}};

// Compares each axis separately, so the tolerance bounds a component's error and not the distance;
// a tolerance of zero demands equality.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CircuitFixture : public ::testing::Test {
 protected:
  // Builds a level holding one circuit through `positions`; waypoints left out become missing.
  WaypointCircuit& Build(const std::vector<Vec3>& positions, bool smooth, std::vector<int> missing = {}) {
    // The waypoint list has to be filled inside this callback, because the circuit builds its
    // caches during the load; items added after Build returns would come too late for them.
    engine_.Load("Route", [&, smooth, missing](host::Scene& scene) {
      host::SceneObject& route = scene.CreateObject("Route");
      circuit_ = &route.AddComponent<WaypointCircuit>();
      circuit_->SetSmoothRoute(smooth);
      for (size_t k = 0; k < positions.size(); ++k) {
        host::SceneObject& waypoint = scene.CreateObject("Waypoint " + std::to_string(k), &route.transform());
        waypoint.transform().SetPosition(positions[k]);
        const bool isMissing = std::find(missing.begin(), missing.end(), static_cast<int>(k)) != missing.end();
        // A missing waypoint still takes a slot, as a null entry, so the later ones keep their
        // indices.
        circuit_->waypointList.items.push_back(isMissing ? nullptr : &waypoint);
      }
    });
    return *circuit_;
  }

  static float LoopLength(const std::vector<Vec3>& positions) {
    float sum = 0;
    for (size_t k = 0; k < positions.size(); ++k) {
      // The modulo pairs the last waypoint with the first, which adds the closing leg.
      sum += host::math::Distance(positions[k], positions[(k + 1) % positions.size()]);
    }
    return sum;
  }

  testing_support::TestEngine engine_;
  WaypointCircuit* circuit_ = nullptr;
};

// Behaviour shared by both route styles.
class WaypointCircuitTest : public CircuitFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(WaypointCircuitTest, CachesPositionsAndLoopDistancesAtCreation) {
  WaypointCircuit& circuit = Build(kLoop, GetParam());

  ASSERT_EQ(circuit.numPoints(), 5);
  // Five waypoints give six entries: the first is repeated at the end, so the closing leg has an
  // end point and the last distance is the whole loop, about 456.14 for kLoop.
  ASSERT_EQ(circuit.points().size(), 6u);
  ASSERT_EQ(circuit.distances().size(), 6u);
  EXPECT_EQ(circuit.points().back(), kLoop[0]);
  EXPECT_FLOAT_EQ(circuit.distances()[0], 0.0f);
  EXPECT_FLOAT_EQ(circuit.distances()[2], host::math::Distance(kLoop[0], kLoop[1]) +
                                              host::math::Distance(kLoop[1], kLoop[2]));
  EXPECT_NEAR(circuit.distances().back(), LoopLength(kLoop), 1e-3f);
}

TEST_P(WaypointCircuitTest, LengthIsFilledInByTheFirstQuery) {
  WaypointCircuit& circuit = Build(kLoop, GetParam());
  EXPECT_EQ(circuit.Length(), 0.0f);

  circuit.GetRoutePosition(10.0f);

  EXPECT_NEAR(circuit.Length(), LoopLength(kLoop), 1e-3f);
}

TEST_P(WaypointCircuitTest, DistancesWrapAroundTheLoopBothWays) {
  WaypointCircuit& circuit = Build(kLoop, GetParam());
  // Without this query Length would still be zero, and the cases below would be built from the
  // wrong length.
  circuit.GetRoutePosition(0.0f);
  const float length = circuit.Length();

  struct Case {
    float query;
    float same;
  };
  // With a length near 456.14, a query of -476.14 wraps to 436.14, and a query of exactly the
  // length wraps to 0.
  const Case cases[] = {
      {length + 3.0f, 3.0f},          {-1.0f, length - 1.0f},        {2.0f * length + 50.0f, 50.0f},
      {-length - 20.0f, length - 20.0f}, {length, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "query " << c.query);
    ExpectNear(circuit.GetRoutePosition(c.query), circuit.GetRoutePosition(c.same), 2e-3f);
  }
}

TEST_P(WaypointCircuitTest, PassesThroughEveryWaypointAtItsDistance) {
  WaypointCircuit& circuit = Build(kLoop, GetParam());

  ExpectNear(circuit.GetRoutePosition(0.0f), kLoop[0], 0.0f);
  for (size_t k = 0; k < kLoop.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "waypoint " << k);
    ExpectNear(circuit.GetRoutePosition(circuit.distances()[k]), kLoop[k]);
  }
}

TEST_P(WaypointCircuitTest, RouteDirectionIsAUnitVectorAlongTheRoute) {
  WaypointCircuit& circuit = Build(kLoop, GetParam());

  // These fall on legs 0, 0, 1 and 3 of kLoop, whose legs start at about 0, 100.02, 172.16, 272.20
  // and 370.70.
  for (float dist : {1.0f, 42.0f, 150.0f, 333.0f}) {
    const vehicle::RoutePoint point = circuit.GetRoutePoint(dist);
    // The expected direction is the chord to a point 0.1 further on, which approximates the
    // tangent on the spline too.
    const Vec3 expected = host::math::Normalized(circuit.GetRoutePosition(dist + 0.1f) - point.position);
    EXPECT_NEAR(host::math::Magnitude(point.direction), 1.0f, 1e-4f);
    ExpectNear(point.direction, expected, 1e-3f);
  }
}

std::string StyleName(const ::testing::TestParamInfo<bool>& style) { return style.param ? "Smooth" : "Straight"; }

bool SameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

// The position on the loop as the circuit's description says: the leg is found by walking the
// cached distances, then the spline through that leg's four points (or the straight leg).
Vec3 PositionByTheBook(const WaypointCircuit& c, float dist) {
  const std::vector<float>& at = c.distances();
  const std::vector<Vec3>& points = c.points();
  const int n = c.numPoints();
  dist = host::math::Repeat(dist, at.back());
  int k = 0;
  while (k < static_cast<int>(at.size()) - 1 && at[k] < dist) ++k;
  const int p1 = (k - 1 + n) % n;
  const float span = at[k] - at[p1];
  const float i = span == 0.0f ? 0.0f : host::math::Clamp01((dist - at[p1]) / span);
  if (!c.smoothRoute()) return host::math::Lerp(points[p1], points[k], i);
  return WaypointCircuit::CatmullRom(points[(k - 2 + n) % n], points[p1], points[k % n], points[(k + 1) % n], i);
}

// The answers the drivers steer by must not move by a bit however a query is worked out; a
// route point is the position and the unit step to the one a tenth of a metre on. Every few
// centimetres round the loop and past both ends, so leg ends and the wrap are crossed.
TEST_P(WaypointCircuitTest, QueriesGiveTheFormulasAnswerToTheBit) {
  WaypointCircuit& c = Build(kLoop, GetParam());
  const float length = LoopLength(kLoop);
  for (float d = -length - 3.0f; d < 2.0f * length; d += 0.037f) {
    const Vec3 position = PositionByTheBook(c, d);
    ASSERT_TRUE(SameBits(c.GetRoutePosition(d), position)) << d;
    const Vec3 delta = PositionByTheBook(c, d + 0.1f) - position;
    const Vec3 direction = host::math::Magnitude(delta) < 1e-5f ? host::math::kZero : delta / host::math::Magnitude(delta);
    const vehicle::RoutePoint point = c.GetRoutePoint(d);
    ASSERT_TRUE(SameBits(point.position, position)) << d;
    ASSERT_TRUE(SameBits(point.direction, direction)) << d;
  }
}

INSTANTIATE_TEST_SUITE_P(SmoothAndStraight, WaypointCircuitTest, ::testing::Bool(), StyleName);

using StraightCircuitTest = CircuitFixture;

TEST_F(StraightCircuitTest, LegsAreStraightLinesBetweenWaypointsIncludingTheClosingLeg) {
  WaypointCircuit& circuit = Build(kLoop, false);

  for (size_t k = 0; k < kLoop.size(); ++k) {
    const Vec3& from = kLoop[k];
    const Vec3& to = kLoop[(k + 1) % kLoop.size()];
    for (float t : {0.25f, 0.5f, 0.9f}) {
      SCOPED_TRACE(testing::Message() << "leg " << k << " at " << t);
      // Halfway along leg 1, for example, is 100.02 + 0.5 * 72.14, about 136.09.
      const float dist = circuit.distances()[k] + t * host::math::Distance(from, to);
      ExpectNear(circuit.GetRoutePosition(dist), host::math::Lerp(from, to, t), 2e-3f);
    }
  }
}

using SmoothCircuitTest = CircuitFixture;

TEST_F(SmoothCircuitTest, BendsBetweenWaypointsAndJoinsSmoothlyBackToTheStart) {
  WaypointCircuit& circuit = Build(kLoop, true);
  circuit.GetRoutePosition(0.0f);

  // Between waypoints the spline leaves the straight chord.
  const float middle = 0.5f * (circuit.distances()[1] + circuit.distances()[2]);
  // With waypoints 0 to 3 as control points, the spline's middle is (26.25, 3.31, 131.25), about
  // 11.9 from the chord's middle at (30, 3, 120).
  EXPECT_GT(host::math::Distance(circuit.GetRoutePosition(middle), host::math::Lerp(kLoop[1], kLoop[2], 0.5f)), 1.0f);

  // Across waypoint 0 the running direction turns by no more than along any other metre.
  const Vec3 before = circuit.GetRoutePoint(circuit.Length() - 0.5f).direction;
  // The two samples lie on either side of the join, less than one unit apart. Straight legs would
  // turn by about 69 degrees here.
  const Vec3 after = circuit.GetRoutePoint(0.4f).direction;
  EXPECT_LT(host::math::Angle(before, after), 2.0f);
}

// At 0.5 the formula reduces to (9 p1 + 9 p2 - p0 - p3) / 16, which gives x = (90 + 180 - 30) / 16
// = 15 and z = -10 / 16 = -0.625.
TEST(CatmullRomTest, StartsOnTheSecondPointEndsOnTheThirdAndFollowsTheFormulaBetween) {
  const Vec3 p0{0, 0, 0}, p1{10, 0, 0}, p2{20, 5, 0}, p3{30, 5, 10};

  ExpectNear(WaypointCircuit::CatmullRom(p0, p1, p2, p3, 0.0f), p1, 0.0f);
  ExpectNear(WaypointCircuit::CatmullRom(p0, p1, p2, p3, 1.0f), p2, 1e-5f);
  // At the middle: 0.5 * (2 p1 + 0.5 (p2 - p0) + 0.25 (2 p0 - 5 p1 + 4 p2 - p3) + 0.125 (3 p1 - p0 - 3 p2 + p3)).
  ExpectNear(WaypointCircuit::CatmullRom(p0, p1, p2, p3, 0.5f), Vec3{15.0f, 2.5f, -0.625f}, 1e-5f);
}

using CircuitEdgeTest = CircuitFixture;

TEST_F(CircuitEdgeTest, FewerThanTwoWaypointsCacheNothing) {
  WaypointCircuit& circuit = Build({{5, 0, 5}}, true);

  EXPECT_EQ(circuit.numPoints(), 1);
  EXPECT_TRUE(circuit.points().empty());
  EXPECT_TRUE(circuit.distances().empty());
  // A query without caches returns the origin, not the lone waypoint's position.
  EXPECT_EQ(circuit.GetRoutePosition(3.0f), host::math::kZero);
}

TEST_F(CircuitEdgeTest, MissingWaypointKeepsZeroEntriesAndAddsNoLength) {
  WaypointCircuit& circuit = Build(kLoop, false, {1});

  ASSERT_EQ(circuit.points().size(), 6u);
  // Entries 0 and 1 touch the missing waypoint 1.
  EXPECT_EQ(circuit.points()[1], host::math::kZero);
  EXPECT_EQ(circuit.distances()[1], 0.0f);
  EXPECT_EQ(circuit.points()[2], kLoop[2]);
  // Both legs touching waypoint 1 are skipped, so the sum is still zero at waypoint 2, and the leg
  // from 2 to 3 is the first to add length.
  EXPECT_EQ(circuit.distances()[2], 0.0f);
  EXPECT_FLOAT_EQ(circuit.distances()[3], host::math::Distance(kLoop[2], kLoop[3]));
}

TEST_F(CircuitEdgeTest, CoincidingPositionsGiveNoDirection) {
  WaypointCircuit& circuit = Build({{3, 0, 3}, {3, 0, 3}}, false);

  // The two points differ by nothing, so the direction has to come out as zero; a NaN from
  // dividing by zero length would fail this comparison.
  EXPECT_EQ(circuit.GetRoutePoint(0.0f).direction, host::math::kZero);
}

TEST_F(CircuitEdgeTest, DescribesEveryField) {
  WaypointCircuit& circuit = Build(kLoop, true);
  circuit.GetRoutePosition(12.0f);
  testing_support::ExpectDescribesItsFieldList(circuit);

  const auto dump = nlohmann::json::parse(host::SceneStateJson(engine_.scene()));
  const auto& fields = dump["objects"][0]["components"][0]["fields"];
  EXPECT_EQ(fields["waypointList"].size(), 5u);
  EXPECT_EQ(fields["waypointList"][2], "Route/Waypoint 2");
}

}  // namespace

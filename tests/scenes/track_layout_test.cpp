// The Level1 track as a racing line: its length, shape, gates and start grid.
#include "scenes/track/track_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/core/scene.h"
#include "level1_layout_suite.h"
#include "scenes/track/route_survey.h"
#include "scenes/track/start_grid.h"
#include "support/test_engine.h"
#include "vehicle/waypoint_circuit.h"

namespace {

using host::Vec3;
namespace math = host::math;

// Ahead wraps its result into one lap, so gates can be compared across waypoint zero: on a 3000 m
// lap, from 2990 to 10 is 20 m, not -2980.
class Level1LayoutTest : public scenes_test::Level1LayoutSuite {
 protected:
  static float HalfWidth() { return 0.5f * Layout().config.road.width; }

  // Route distance from a to b going forwards round the loop.
  static float Ahead(float a, float b) { return math::Repeat(b - a, Layout().centreline.length()); }
};

TEST_F(Level1LayoutTest, LapIsBetweenTwoAndAHalfAndThreeAndAHalfKilometres) {
  EXPECT_GE(Layout().centreline.length(), 2500.0f);
  EXPECT_LE(Layout().centreline.length(), 3500.0f);
}

TEST_F(Level1LayoutTest, RouteIsClosedAndSmoothAcrossWaypointZero) {
  const scenes::Centreline& line = Layout().centreline;
  const scenes::CentrelineSample last = line.samples().back();
  const scenes::CentrelineSample first = line.samples().front();

  // The samples stop one step short of the start instead of repeating the first one, so the
  // closing gap must be a normal step.
  EXPECT_NEAR(math::Distance(last.position, first.position), line.step(), 0.05f);
  EXPECT_LT(math::Angle(last.forward, first.forward), 3.0f);
  EXPECT_LT(math::Distance(first.position, Layout().waypoints.front()), 0.01f);
}

TEST_F(Level1LayoutTest, RouteStaysWellInsideTheWorldEdge) {
  const auto& terrain = Layout().config.terrain;
  for (const scenes::CentrelineSample& s : Layout().centreline.samples()) {
    // The terrain origin is a Vec2 whose y holds the world's z. The smallest of the distances to
    // the four sides counts: with the world running from -500 to 500, a sample at x = 430 is at
    // most 70 m from an edge.
    const float toEdge = std::min({s.position.x - terrain.origin.x, terrain.origin.x + terrain.worldSize() - s.position.x,
                                   s.position.z - terrain.origin.y, terrain.origin.y + terrain.worldSize() - s.position.z});
    ASSERT_GE(toEdge, 60.0f) << "at " << s.distance << " m";
  }
}

// The 150 keeps out pairs that are close merely because they follow each other along the route.
// Neighbouring samples are only a step apart, so without it the result could never reach 70 m.
TEST_F(Level1LayoutTest, RouteNeverRunsCloseToItself) {
  // Far enough apart that two stretches of road and their shoulders never meet, so no crossing.
  EXPECT_GT(scenes::ClosestApproach(Layout().centreline, 150.0f), 70.0f);
}

TEST_F(Level1LayoutTest, HasStraightsFastBendsAndAHairpin) {
  const scenes::RouteSurvey survey = scenes::SurveyRoute(Layout().centreline);
  // The counts overlap: a 160 degree bend of 40 m radius is real, slow and a hairpin at once,
  // while one of 80 m radius is only real.
  int fast = 0, slow = 0, hairpins = 0, real = 0;
  for (const scenes::Bend& bend : survey.bends) {
    // The sign tells the side, negative for left, and does not matter here.
    const float turn = std::fabs(bend.turnDegrees);
    if (turn < 30.0f) continue;  // kinks
    ++real;
    if (bend.minRadius >= 100.0f) ++fast;
    if (bend.minRadius < 60.0f) ++slow;
    if (bend.minRadius < 45.0f && turn >= 140.0f) ++hairpins;
  }
  EXPECT_GE(survey.longestStraight, 300.0f);
  EXPECT_GE(real, 7);
  EXPECT_GE(fast, 1);
  EXPECT_GE(slow, 2);
  EXPECT_GE(hairpins, 1);
}

TEST_F(Level1LayoutTest, RoadClimbsAndFalls) {
  const scenes::RouteSurvey survey = scenes::SurveyRoute(Layout().centreline);
  EXPECT_GE(survey.highest - survey.lowest, 10.0f);
  // The limit comes from the same config the road was planned with; the small extra allows for
  // rounding.
  EXPECT_LE(survey.maxGrade, Layout().config.road.maxGrade + 1e-3f);
}

TEST_F(Level1LayoutTest, WaypointsLieOnTheRoadSurface) {
  ASSERT_EQ(Layout().waypoints.size(), Layout().config.waypoints.size());
  for (const Vec3& w : Layout().waypoints) {
    // RoadDistanceAt measures from the centre of the road, not from its edge, so this asks for the
    // waypoint to be on the centreline itself.
    EXPECT_LT(Layout().RoadDistanceAt(w.x, w.z), 0.05f);
    EXPECT_NEAR(w.y, Layout().terrain.HeightAt(w.x, w.z), 0.05f);
  }
}

TEST_F(Level1LayoutTest, DriversCircuitThroughTheWaypointsFollowsTheRoad) {
  testing_support::TestEngine engine;
  vehicle::WaypointCircuit* circuit = nullptr;
  // The callback fills in circuit, which is used after Load returns. The engine is declared
  // outside so that it outlives those uses.
  engine.Load("Level1 route", [&](host::Scene& scene) {
    host::SceneObject& route = scene.CreateObject("Waypoints");
    circuit = &route.AddComponent<vehicle::WaypointCircuit>();
    for (const Vec3& w : Layout().waypoints) {
      host::SceneObject& waypoint = scene.CreateObject("Waypoint", &route.transform());
      waypoint.transform().SetPosition(w);
      // The list order is the driving order, so the waypoints must be added as the layout gives
      // them.
      circuit->waypointList.items.push_back(&waypoint);
    }
  });
  // Keep this before the loop, whose condition reads Length() before its body asks for a position.
  // If the length were still zero there, the loop would check nothing and the test would pass.
  circuit->GetRoutePosition(0.0f);

  for (float d = 0.0f; d < circuit->Length(); d += 7.0f) {
    const Vec3 p = circuit->GetRoutePosition(d);
    // Wider than the 5 cm allowed at the waypoints, which leaves room for the circuit's curve and
    // the centreline to differ between them.
    ASSERT_LT(Layout().RoadDistanceAt(p.x, p.z), 0.3f) << "at " << d;
  }
}

TEST_F(Level1LayoutTest, CheckpointGatesAreEvenlySpacedRoundTheLap) {
  const auto& gates = Layout().checkpoints;
  ASSERT_GE(gates.size(), 7u);
  // Finish, every checkpoint in race order, and the finish again.
  std::vector<float> stations{Layout().finish.distance};
  for (const auto& gate : gates) stations.push_back(gate.distance);
  stations.push_back(Layout().finish.distance);
  for (size_t k = 1; k < stations.size(); ++k) {
    // The last leg usually crosses waypoint zero. With the finish at 10 m and the last checkpoint
    // at 2700 m on a 3000 m lap, it comes out as 310 m.
    const float leg = Ahead(stations[k - 1], stations[k]);
    EXPECT_GE(leg, 250.0f) << "leg " << k;
    EXPECT_LE(leg, 350.0f) << "leg " << k;
  }
}

TEST_F(Level1LayoutTest, GatesStandOnTheRoadFacingTheDrivingDirection) {
  // A copy, because the finish is appended and the layout is shared by the tests.
  std::vector<scenes::RouteStation> stations = Layout().checkpoints;
  stations.push_back(Layout().finish);
  for (const scenes::RouteStation& gate : stations) {
    const scenes::CentrelineSample centre = Layout().centreline.At(gate.distance);
    EXPECT_LT(Layout().RoadDistanceAt(gate.position.x, gate.position.z), 0.05f);
    EXPECT_NEAR(gate.position.y, Layout().terrain.HeightAt(gate.position.x, gate.position.z), 0.05f);
    // A dot product of 0.999 allows about 2.6 degrees between the two directions.
    EXPECT_GT(math::Dot(gate.forward, centre.forward), 0.999f);
  }
}

TEST_F(Level1LayoutTest, FinishIsJustBehindTheStartGrid) {
  const float rear = scenes::RearRowDistance(Layout().config.startGrid);
  // A finish ahead of the rear row would fail the upper limit rather than give a negative gap:
  // from 30 m to a row at 24 m, Ahead returns the lap length less 6 m.
  const float gap = Ahead(Layout().finish.distance, rear);
  EXPECT_GT(gap, 2.0f);
  EXPECT_LT(gap, 20.0f);
  for (const auto& slot : Layout().startGrid) EXPECT_LT(Ahead(Layout().finish.distance, slot.distance), 60.0f);
}

TEST_F(Level1LayoutTest, StartGridHasSixSlotsInTwoColumnsAfterWaypointZero) {
  const auto& grid = Layout().startGrid;
  ASSERT_EQ(grid.size(), 6u);
  for (size_t k = 0; k < grid.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "slot " << k);
    EXPECT_GT(grid[k].distance, 0.0f);
    EXPECT_LT(grid[k].distance, 100.0f);
    EXPECT_EQ(grid[k].lateral < 0.0f, k % 2 == 0);  // left, right, left...
    if (k >= 2) {
      // Slot k - 2 is in the same column one row ahead, so a positive difference means later rows
      // stand further back. Plain subtraction is enough because all slots lie between 0 and 100 m.
      EXPECT_NEAR(grid[k - 2].distance - grid[k].distance, Layout().config.startGrid.rowSpacing, 1e-3f);
    }
  }
}

TEST_F(Level1LayoutTest, StartSlotsAreOnTheRoadAndApartFacingAlongTheRoute) {
  const auto& grid = Layout().startGrid;
  for (size_t k = 0; k < grid.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "slot " << k);
    const scenes::RouteStation& slot = grid[k];
    // A quad bike is about 1.2 m wide: the whole of it stands on the road.
    EXPECT_LT(Layout().RoadDistanceAt(slot.position.x, slot.position.z), HalfWidth() - 1.0f);
    EXPECT_NEAR(slot.position.y, Layout().terrain.HeightAt(slot.position.x, slot.position.z), 0.05f);
    EXPECT_GT(math::Dot(slot.forward, Layout().centreline.At(slot.distance).forward), 0.999f);
    // The rotation is what turns an object placed here, so it must agree with the separate forward
    // vector.
    EXPECT_NEAR(math::Dot(slot.rotation() * math::kForward, slot.forward), 1.0f, 1e-4f);
    // Looking only at earlier slots compares each pair once.
    for (size_t j = 0; j < k; ++j) EXPECT_GT(math::Distance(slot.position, grid[j].position), 4.5f) << "and " << j;
  }
}

}  // namespace

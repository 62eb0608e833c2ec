// Checkpoints and the start grid on a simple round course.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenes/track/checkpoint_stations.h"
#include "scenes/track/start_grid.h"

namespace {

using host::Vec2;
namespace math = host::math;

// Starts at (0, radius) and runs clockwise seen from above, so route distance 0 lies on the +z
// side.
std::vector<Vec2> Circle(float radius) {
  std::vector<Vec2> points;
  for (int k = 0; k < 24; ++k) {
    const float a = 2.0f * math::kPi * static_cast<float>(k) / 24.0f;
    points.push_back({radius * std::sin(a), radius * std::cos(a)});
  }
  return points;
}

struct SplitCase {
  float spacing;
  int expectedCheckpoints;  // legs - 1
};

class CheckpointPlanTest : public ::testing::TestWithParam<SplitCase> {
 protected:
  scenes::Centreline line_{Circle(200.0f), 1.0f};  // about 1257 m round
};

TEST_P(CheckpointPlanTest, SplitsTheLapIntoEqualLegsNearestTheSpacing) {
  const scenes::CheckpointPlan plan = scenes::PlanCheckpoints(line_, 14.0f, GetParam().spacing);

  ASSERT_EQ(static_cast<int>(plan.checkpoints.size()), GetParam().expectedCheckpoints);
  // The finish closes the last leg, so there is one leg more than there are checkpoints: 3
  // checkpoints give 4 legs of about 314 m.
  const float leg = line_.length() / static_cast<float>(plan.checkpoints.size() + 1);
  EXPECT_NEAR(plan.finish.distance, 14.0f, 1e-3f);
  for (size_t k = 0; k < plan.checkpoints.size(); ++k) {
    EXPECT_NEAR(plan.checkpoints[k].distance, math::Repeat(14.0f + leg * static_cast<float>(k + 1), line_.length()),
                1e-2f);
    EXPECT_LT(math::Distance(plan.checkpoints[k].position, line_.At(plan.checkpoints[k].distance).position), 1e-3f);
  }
}

// The lap of about 1257 m holds 4.19 legs of 300 m, so 4 legs and 3 checkpoints; 5.03 legs of 250
// m give 4 checkpoints and 2.09 legs of 600 m give 1. At 5000 m the ratio is only 0.25, but one
// whole leg remains, from the finish to itself with no checkpoint.
INSTANTIATE_TEST_SUITE_P(Spacings, CheckpointPlanTest,
                         ::testing::Values(SplitCase{300.0f, 3}, SplitCase{250.0f, 4}, SplitCase{600.0f, 1},
                                           SplitCase{5000.0f, 0}));

TEST(CheckpointPlanWrapTest, FinishBeforeWaypointZeroWrapsRoundTheLoop) {
  const scenes::Centreline line(Circle(200.0f), 1.0f);
  const scenes::CheckpointPlan plan = scenes::PlanCheckpoints(line, -10.0f, 300.0f);

  // -10 is stored as about 1247 m. The legs still count from -10, which puts the first checkpoint
  // near 304 m.
  EXPECT_NEAR(plan.finish.distance, line.length() - 10.0f, 1e-2f);
  for (const auto& gate : plan.checkpoints) {
    EXPECT_GE(gate.distance, 0.0f);
    EXPECT_LT(gate.distance, line.length());
  }
}

TEST(StartGridTest, RowsOfTwoBehindTheFrontRowAcrossTheRoad) {
  const scenes::Centreline line(Circle(200.0f), 1.0f);
  scenes::StartGridConfig config;
  // An odd number leaves the rear row with a single slot. Everything else is left at the config's
  // defaults, which the expected numbers below depend on.
  config.slots = 5;

  const std::vector<scenes::RouteStation> grid = scenes::PlaceStartGrid(line, config);

  ASSERT_EQ(grid.size(), 5u);
  // Slot k stands in row k / 2, and each row is 8 m further back from 40 m: slot 4 is in row 2, at
  // 40 - 2 x 8 = 24 m.
  const float expected[] = {40.0f, 40.0f, 32.0f, 32.0f, 24.0f};
  for (size_t k = 0; k < grid.size(); ++k) {
    const scenes::CentrelineSample centre = line.At(expected[k]);
    EXPECT_NEAR(grid[k].distance, expected[k], 1e-3f);
    // Negative lateral is left of the centre, because the offset is applied along the sample's
    // right vector.
    EXPECT_EQ(grid[k].lateral, k % 2 == 0 ? -2.5f : 2.5f);
    EXPECT_LT(math::Distance(grid[k].position, centre.position + centre.right * grid[k].lateral), 1e-3f);
  }
  EXPECT_FLOAT_EQ(scenes::RearRowDistance(config), 24.0f);
}

}  // namespace

#include "scenes/track/route_survey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using host::Vec2;
namespace math = host::math;

// Two 300 m straights joined by half circles of 60 m radius, driven anticlockwise (turning left).
// Waypoints are about as far apart on the straights as round the bends, so the spline keeps
// the radius.
std::vector<Vec2> Stadium() {
  std::vector<Vec2> points;
  for (float x = -150.0f; x < 150.0f; x += 25.0f) points.push_back({x, -60.0f});
  for (int k = 0; k < 8; ++k) {
    const float a = math::kPi * static_cast<float>(k) / 8.0f;
    points.push_back({150.0f + 60.0f * std::sin(a), -60.0f * std::cos(a)});
  }
  for (float x = 150.0f; x > -150.0f; x -= 25.0f) points.push_back({x, 60.0f});
  for (int k = 0; k < 8; ++k) {
    const float a = math::kPi * static_cast<float>(k) / 8.0f;
    points.push_back({-150.0f - 60.0f * std::sin(a), 60.0f * std::cos(a)});
  }
  return points;
}

TEST(RouteSurveyTest, FindsTheTwoHalfTurnsAndTheStraights) {
  const scenes::Centreline line(Stadium(), 1.0f);
  const scenes::RouteSurvey survey = scenes::SurveyRoute(line);

  int halfTurns = 0;
  for (const scenes::Bend& bend : survey.bends) {
    if (std::fabs(bend.turnDegrees) < 30.0f) continue;
    ++halfTurns;
    EXPECT_NEAR(bend.turnDegrees, -180.0f, 12.0f);  // left turns
    EXPECT_NEAR(bend.minRadius, 60.0f, 12.0f);
  }
  EXPECT_EQ(halfTurns, 2);
  EXPECT_GT(survey.longestStraight, 200.0f);
  EXPECT_LT(survey.longestStraight, 320.0f);
}

TEST(RouteSurveyTest, ACircleIsOneBendAllTheWayRound) {
  std::vector<Vec2> circle;
  for (int k = 0; k < 16; ++k) {
    const float a = 2.0f * math::kPi * static_cast<float>(k) / 16.0f;
    circle.push_back({80.0f * std::sin(a), 80.0f * std::cos(a)});
  }
  const scenes::RouteSurvey survey = scenes::SurveyRoute(scenes::Centreline(circle, 1.0f));

  ASSERT_EQ(survey.bends.size(), 1u);
  EXPECT_NEAR(survey.bends[0].turnDegrees, 360.0f, 2.0f);
  EXPECT_EQ(survey.longestStraight, 0.0f);
}

TEST(RouteSurveyTest, GradeAndHeightRangeComeFromTheRoadHeights) {
  scenes::Centreline line(Stadium(), 1.0f);
  std::vector<float> heights;
  // Up 6 m and down again over the lap: a steady 0.05 grade each way on a lap of about 977 m.
  for (const auto& s : line.samples()) heights.push_back(6.0f - std::fabs(s.distance - 0.5f * line.length()) * 12.0f / line.length());
  line.SetHeights(heights);

  const scenes::RouteSurvey survey = scenes::SurveyRoute(line);

  EXPECT_NEAR(survey.highest - survey.lowest, 6.0f, 0.05f);
  EXPECT_NEAR(survey.maxGrade, 12.0f / line.length(), 2e-3f);
}

TEST(ClosestApproachTest, MeasuresAcrossTheStadium) {
  EXPECT_NEAR(scenes::ClosestApproach(scenes::Centreline(Stadium(), 1.0f), 200.0f), 120.0f, 2.0f);
}

}  // namespace

/*
 * Checks the road centreline on a round course whose answers can be worked out by hand. Each test
 * gets a fresh line through sixteen waypoints from the fixture, then compares its length, samples,
 * distance lookups and projections with the geometry of the circle. The last test also replaces
 * the sample heights, which cannot leak into other tests because the fixture is rebuilt each time.
 */
#include "scenes/track/centreline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using host::Vec2;
using host::Vec3;
namespace math = host::math;

// The radii and laterals in the projection cases are written out for 100 m, so they must change
// with this.
constexpr float kRadius = 100.0f;

// Sixteen waypoints on a circle, driven clockwise seen from above (always turning right).
std::vector<Vec2> Circle() {
  std::vector<Vec2> points;
  for (int k = 0; k < 16; ++k) {
    const float a = 2.0f * math::kPi * static_cast<float>(k) / 16.0f;
    points.push_back({kRadius * std::sin(a), kRadius * std::cos(a)});
  }
  return points;
}

class CentrelineTest : public ::testing::Test {
 protected:
  scenes::Centreline line_{Circle(), 1.0f};
};

TEST_F(CentrelineTest, LengthIsTheCurveThroughTheWaypoints) {
  // The tolerance is about 3.1 m. Straight chords between the waypoints would add up to 624.3 m,
  // 4.0 m short of the circle's 628.3 m, and fail.
  EXPECT_NEAR(line_.length(), 2.0f * math::kPi * kRadius, 0.005f * 2.0f * math::kPi * kRadius);
  ASSERT_EQ(line_.waypointDistances().size(), 16u);
  EXPECT_EQ(line_.waypointDistances()[0], 0.0f);
  EXPECT_NEAR(line_.waypointDistances()[4], 0.25f * line_.length(), 0.5f);
}

TEST_F(CentrelineTest, SamplesAreEvenlySpacedAndPointAlongTheRoute) {
  const auto& s = line_.samples();
  EXPECT_NEAR(line_.step(), 1.0f, 0.01f);
  for (size_t i = 0; i < s.size(); ++i) {
    // The index wraps, so the gap from the last sample back to the first must be one step too.
    const auto& next = s[(i + 1) % s.size()];
    ASSERT_NEAR(math::Distance(s[i].position, next.position), line_.step(), 0.02f) << i;
    ASSERT_GT(math::Dot(s[i].forward, math::Normalized(next.position - s[i].position)), 0.999f) << i;
    ASSERT_NEAR(math::Dot(s[i].right, s[i].forward), 0.0f, 1e-5f);
  }
}

TEST_F(CentrelineTest, PassesThroughEveryWaypoint) {
  for (const Vec2& w : Circle()) EXPECT_LT(line_.Project(w.x, w.y).fromCentre, 0.02f);
}

TEST_F(CentrelineTest, DistancesWrapRoundTheLoop) {
  const float length = line_.length();
  struct Case {
    float query, same;
  };
  for (const Case& c : {Case{length + 5.0f, 5.0f}, Case{-5.0f, length - 5.0f}, Case{3.0f * length + 0.5f, 0.5f}}) {
    EXPECT_LT(math::Distance(line_.At(c.query).position, line_.At(c.same).position), 1e-2f) << c.query;
  }
}

TEST_F(CentrelineTest, ProjectionGivesSideAndDistanceFromTheCentre) {
  struct Case {
    float radius;   // from the circle's middle
    float lateral;  // expected: inside a right-hand circle is the driver's right
  };
  const Case cases[] = {{90.0f, 10.0f}, {110.0f, -10.0f}, {100.0f, 0.0f}, {60.0f, 40.0f}, {1000.0f, -900.0f}};
  for (const Case& c : cases) {
    // A quarter of the way round: due east of the middle.
    const scenes::RoadProjection p = line_.Project(c.radius, 0.0f);
    EXPECT_NEAR(p.lateral, c.lateral, 0.1f) << c.radius;
    EXPECT_NEAR(p.fromCentre, std::fabs(c.lateral), 0.1f) << c.radius;
    EXPECT_NEAR(p.distance, 0.25f * line_.length(), 1.0f) << c.radius;
  }
}

TEST_F(CentrelineTest, SearchRadiusLimitsFarQueries) {
  // The middle is 100 m from the whole line, so a 20 m search finds nothing and reports an
  // infinite distance.
  EXPECT_TRUE(std::isinf(line_.Project(0.0f, 0.0f, 20.0f).fromCentre));
  EXPECT_NEAR(line_.Project(0.0f, 0.0f).fromCentre, kRadius, 0.5f);
}

TEST_F(CentrelineTest, HeightsFollowTheSamples) {
  std::vector<float> heights;
  for (const auto& s : line_.samples()) heights.push_back(0.01f * s.distance);
  line_.SetHeights(heights);

  // This falls between two samples, so the height must be interpolated: taking the nearest sample
  // could miss by almost 0.005, more than the tolerance.
  EXPECT_NEAR(line_.HeightAt(100.5f), 1.005f, 1e-3f);
  EXPECT_NEAR(line_.At(200.0f).position.y, 2.0f, 1e-3f);
}

}  // namespace

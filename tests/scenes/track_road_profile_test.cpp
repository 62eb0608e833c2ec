/*
 * Checks the steps that turn raw ground heights into a road profile. Heights are a list of evenly
 * spaced samples round a closed loop, so the last one is next to the first and each step has to
 * work across that seam. Smoothing and rise limiting are tested alone, then the complete plan is
 * held to the configured grade at several sample spacings.
 */
#include "scenes/track/road_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The result is a height difference per sample, not a grade; divide it by the sample spacing to
// get one.
float SteepestRise(const std::vector<float>& v) {
  float steepest = 0;
  for (size_t i = 0; i < v.size(); ++i) steepest = std::max(steepest, std::fabs(v[(i + 1) % v.size()] - v[i]));
  return steepest;
}

// A closed loop of ground with a cliff, a spike and a slope: everything a road must smooth out.
std::vector<float> RoughGround() {
  std::vector<float> g(400);
  for (size_t i = 0; i < g.size(); ++i) {
    const float x = static_cast<float>(i);
    g[i] = 10.0f * std::sin(x * 2.0f * 3.14159265f / 400.0f) + (i >= 100 && i < 140 ? 8.0f : 0.0f);
  }
  // The sine is at its lowest here, -10, so the spike stands at 10, 20 m above its neighbours.
  g[300] += 20.0f;
  return g;
}

TEST(SmoothLoopTest, KeepsLevelGroundAndTheAverageHeight) {
  const std::vector<float> level(50, 3.0f);
  for (float h : scenes::SmoothLoop(level, 5)) EXPECT_FLOAT_EQ(h, 3.0f);

  const std::vector<float> rough = RoughGround();
  const std::vector<float> smooth = scenes::SmoothLoop(rough, 10);
  // The 0.0 makes accumulate add in double, so float rounding over 400 samples does not blur the
  // comparison.
  const double before = std::accumulate(rough.begin(), rough.end(), 0.0);
  const double after = std::accumulate(smooth.begin(), smooth.end(), 0.0);
  EXPECT_NEAR(after, before, 1e-2);
}

TEST(SmoothLoopTest, SpreadsAcrossTheSeamOfTheLoop) {
  std::vector<float> spike(20, 0.0f);
  spike[0] = 5.0f;
  // A radius of 2 averages 5 samples, so the spike becomes 5 / 5 = 1 at indices 18, 19, 0, 1 and
  // 2, and index 3 is the first one out of reach.
  const std::vector<float> out = scenes::SmoothLoop(spike, 2);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[19], 1.0f);
  EXPECT_FLOAT_EQ(out[18], 1.0f);
  EXPECT_FLOAT_EQ(out[3], 0.0f);
}

TEST(LimitRiseTest, HoldsTheLimitAndStaysWithinTheGroundsRange) {
  const std::vector<float> rough = RoughGround();
  for (float maxRise : {0.05f, 0.1f, 0.5f}) {
    const std::vector<float> out = scenes::LimitRise(rough, maxRise);
    EXPECT_LE(SteepestRise(out), maxRise + 1e-5f) << maxRise;
    EXPECT_GE(*std::min_element(out.begin(), out.end()), *std::min_element(rough.begin(), rough.end()));
    EXPECT_LE(*std::max_element(out.begin(), out.end()), *std::max_element(rough.begin(), rough.end()));
  }
}

TEST(LimitRiseTest, LeavesGentleGroundAlone) {
  std::vector<float> gentle(100);
  // 100 samples make one full turn, so the loop closes smoothly. The steepest rise is about 0.063
  // a sample, under the limit of 0.1.
  for (size_t i = 0; i < gentle.size(); ++i) gentle[i] = std::sin(static_cast<float>(i) * 0.0628318f);
  const std::vector<float> out = scenes::LimitRise(gentle, 0.1f);
  for (size_t i = 0; i < gentle.size(); ++i) EXPECT_NEAR(out[i], gentle[i], 1e-5f);
}

TEST(RoadProfileTest, RoadNeverClimbsFasterThanTheGrade) {
  scenes::RoadConfig road;
  road.maxGrade = 0.08f;
  road.smoothing = 30.0f;
  for (float step : {0.5f, 1.0f, 2.0f}) {
    const std::vector<float> profile = scenes::PlanRoadProfile(RoughGround(), step, road);
    ASSERT_EQ(profile.size(), RoughGround().size());
    // The same 400 heights cover 200, 400 or 800 m depending on the step, so the rise allowed per
    // sample grows with it: 0.04 m at 0.5 m and 0.16 m at 2 m.
    EXPECT_LE(SteepestRise(profile) / step, road.maxGrade + 1e-4f) << step;
  }
}

}  // namespace

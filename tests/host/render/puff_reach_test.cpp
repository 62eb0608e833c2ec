// A puff is drawn out to its reach and no further: every pixel beyond it must be one whose blend
// moves no channel by half a step, and the reach must not give away much of what the rim could
// still save.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "host/render/puff_reach.h"

namespace {

struct ReachCase {
  std::string name;
  float alpha;
  int bits;
};

class PuffReachCases : public ::testing::TestWithParam<ReachCase> {};

TEST_P(PuffReachCases, EveryPixelThatCanShowLiesWithinTheReach) {
  const ReachCase& c = GetParam();
  const float halfStep = 0.5f / static_cast<float>((1 << c.bits) - 1);
  const float reach = host::PuffReach(c.alpha, host::UnseenBlendWeight(c.bits));
  ASSERT_GT(reach, 0.0f) << c.name;
  ASSERT_LE(reach, 1.0f) << c.name;
  // Beyond the reach nothing reaches half a step, checked finely enough to meet the rim's slope.
  for (int i = 0; i <= 20000; ++i) {
    const float r = reach + (1.0f - reach) * static_cast<float>(i) / 20000.0f;
    if (r <= reach) continue;
    EXPECT_LT(host::PuffBlendWeight(c.alpha, r), halfStep) << c.name << " at " << r;
  }
  // At the reach the weight is the threshold, a tenth short of half a step: the trim is tight.
  EXPECT_NEAR(host::PuffBlendWeight(c.alpha, reach), 0.9f * halfStep, 0.01f * halfStep) << c.name;
}

// Alphas as the dust's puffs have them over their life: a fresh one (0.45), a half-faded one and
// the oldest, faintest and biggest ones, in both frame formats.
INSTANTIATE_TEST_SUITE_P(Puffs, PuffReachCases,
                         ::testing::Values(ReachCase{"opaque, 8 bits", 1.0f, 8}, ReachCase{"fresh, 8 bits", 0.45f, 8},
                                           ReachCase{"half faded, 8 bits", 0.2f, 8},
                                           ReachCase{"old, 8 bits", 0.02f, 8}, ReachCase{"last, 8 bits", 0.002f, 8},
                                           ReachCase{"opaque, 10 bits", 1.0f, 10},
                                           ReachCase{"fresh, 10 bits", 0.45f, 10},
                                           ReachCase{"old, 10 bits", 0.02f, 10},
                                           ReachCase{"last, 10 bits", 0.0006f, 10}),
                         [](const ::testing::TestParamInfo<ReachCase>& param) { return std::to_string(param.index); });

TEST(PuffReach, TooFaintAPuffIsNotDrawnAndNoThresholdDrawsItWhole) {
  const float unseen = host::UnseenBlendWeight(8);
  EXPECT_EQ(host::PuffReach(0.99f * unseen, unseen), 0.0f) << "its middle moves nothing";
  EXPECT_EQ(host::PuffReach(unseen, unseen), 0.0f) << "its middle is at the threshold";
  EXPECT_GT(host::PuffReach(1.01f * unseen, unseen), 0.0f) << "its middle is past the threshold";
  EXPECT_EQ(host::PuffReach(0.3f, 0.0f), 1.0f);
  EXPECT_EQ(host::PuffReach(0.0f, 0.0f), 1.0f);
}

TEST(PuffReach, TheWeightIsTheShadersSoftEdge) {
  // a·(1 − r²)², nothing outside the circle.
  EXPECT_FLOAT_EQ(host::PuffBlendWeight(0.5f, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(host::PuffBlendWeight(0.5f, 0.5f), 0.5f * 0.75f * 0.75f);
  EXPECT_FLOAT_EQ(host::PuffBlendWeight(0.5f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(host::PuffBlendWeight(0.5f, 1.3f), 0.0f);
  EXPECT_FLOAT_EQ(host::UnseenBlendWeight(8), 0.9f * 0.5f / 255.0f);
  EXPECT_FLOAT_EQ(host::UnseenBlendWeight(10), 0.9f * 0.5f / 1023.0f);
}

}  // namespace

/*
 * Checks the curve that turns tyre slip into grip, at chosen points and in a fine sweep. Grip
 * climbs from zero to a peak, falls to a lower level and stays there, the same for either
 * direction of slip. Stiffness multiplies the result.
 */
#include "host/physics/wheel_friction_curve.h"

#include <gtest/gtest.h>

namespace {

using host::WheelFrictionCurve;

struct CurveCase {
  float slip;
  float expected;
};

class WheelFrictionCurveTest : public ::testing::TestWithParam<CurveCase> {};

// extremum (0.4, 1.0), asymptote (0.8, 0.5), stiffness 1
TEST_P(WheelFrictionCurveTest, RisesToTheExtremumThenEasesToTheAsymptote) {
  const WheelFrictionCurve curve;
  EXPECT_NEAR(curve.Evaluate(GetParam().slip), GetParam().expected, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(-GetParam().slip), GetParam().expected, 1e-5f) << "symmetric in the slip's sign";
}

INSTANTIATE_TEST_SUITE_P(Points, WheelFrictionCurveTest,
                         ::testing::Values(CurveCase{0.0f, 0.0f}, CurveCase{0.2f, 0.75f}, CurveCase{0.4f, 1.0f},
                                           CurveCase{0.6f, 0.75f}, CurveCase{0.8f, 0.5f}, CurveCase{5.0f, 0.5f}));

// Doubled from the default curve: 0.75 becomes 1.5, the tail's 0.5 becomes 1.0 and the peak 2.0.
TEST(WheelFrictionCurveTest, StiffnessScalesTheWholeCurveAndThePeak) {
  WheelFrictionCurve curve;
  curve.stiffness = 2.0f;
  EXPECT_NEAR(curve.Evaluate(0.2f), 1.5f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(3.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(curve.Peak(), 2.0f, 1e-6f);
}

TEST(WheelFrictionCurveTest, IsContinuousAndNeverNegative) {
  const WheelFrictionCurve curve;
  float previous = 0.0f;
  for (float s = 0.0f; s < 2.0f; s += 0.001f) {
    const float value = curve.Evaluate(s);
    EXPECT_GE(value, 0.0f);
    // A sudden drop from peak to tail would change the value by 0.5 in one step.
    EXPECT_NEAR(value, previous, 0.01f) << "at slip " << s;
    previous = value;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/math/math.h"
#include "host/math/noise.h"
#include "host/math/noise_lattice.h"

namespace host::math {
namespace {

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(RotationConventions, PositiveTurnsFollowTheGameAxes) {
  // About +y, +z turns towards +x (clockwise from above); about +x forward tilts down;
  // about +z, +x turns towards +y.
  ExpectVec(AngleAxis(90, kUp) * kForward, kRight);
  ExpectVec(AngleAxis(90, kRight) * kForward, {0, -1, 0});
  ExpectVec(AngleAxis(90, kForward) * kRight, kUp);
  ExpectVec(Cross(kUp, kForward), kRight);
}

TEST(RotationConventions, EulerAppliesZThenXThenY) {
  const Quat q = Euler(90, 90, 0);
  // x first tilts forward down to -y; y then leaves -y alone.
  ExpectVec(q * kForward, {0, -1, 0});
  // z = 90 turns right to up; x = 90 turns up to forward; y = 90 turns forward to right.
  ExpectVec(Euler(90, 90, 90) * kRight, kRight);
  // A product of rotations applies its rightmost factor first, so this spells out z by 10, then x
  // by 20, then y by 30 degrees. Three unequal angles and a vector off every axis make a swapped
  // order show up.
  const Quat composed = AngleAxis(30, kUp) * AngleAxis(20, kRight) * AngleAxis(10, kForward);
  ExpectVec(Euler(20, 30, 10) * Vec3(0.3f, 0.5f, 0.8f), composed * Vec3(0.3f, 0.5f, 0.8f));
}

TEST(RotationConventions, EulerAnglesInvertEuler) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 5}, {80, 200, 300}, {0, 359, 0}};
  for (const Vec3& angles : cases) {
    const Vec3 back = EulerAngles(Euler(angles));
    // Different angle triples can describe the same turn, for example when x is past 90 degrees,
    // so the recovered angles are judged by what they do to a vector and not number by number.
    ExpectVec(Euler(back) * Vec3(0.2f, 0.7f, 0.4f), Euler(angles) * Vec3(0.2f, 0.7f, 0.4f));
    EXPECT_GE(back.y, 0.0f);
    EXPECT_LT(back.y, 360.0f);
  }
  EXPECT_NEAR(EulerAngles(Euler(0, -90, 0)).y, 270.0f, 1e-3f);
}

// The heading alone must be the full conversion's y to the bit: steering and the chase camera
// read it, and race results follow from it. Seeded random turns, plus turns at and near the
// straight-up and straight-down pitch where the turn is folded into y.
TEST(RotationConventions, EulerYawIsTheYOfEulerAnglesToTheBit) {
  std::vector<Quat> turns;
  uint32_t state = 12345u;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 20000; ++i) {
    turns.push_back(Quat(next() * 2 - 1, next() * 2 - 1, next() * 2 - 1, next() * 2 - 1));
  }
  for (float pitch : {90.0f, -90.0f, 89.9f, -89.9f, 89.99f, 270.0f}) {
    for (float yaw : {0.0f, 33.0f, 181.0f, -75.0f}) turns.push_back(Euler(pitch, yaw, 12.0f));
  }
  turns.push_back(Quat(1, 0, 0, 0));
  for (const Quat& q : turns) {
    const float full = EulerAngles(q).y, yaw = EulerYaw(q);
    ASSERT_EQ(std::memcmp(&full, &yaw, sizeof(float)), 0) << q.w << " " << q.x << " " << q.y << " " << q.z;
  }
}

TEST(RotationConventions, LookRotationKeepsWorldUpAndNoRoll) {
  const Quat q = LookRotation({1, 1, 0});
  ExpectVec(q * kForward, Normalized({1, 1, 0}));
  EXPECT_NEAR((q * kRight).y, 0.0f, 1e-5f);  // no roll: right stays level
  EXPECT_GT((q * kUp).y, 0.0f);
  // A zero vector has no direction to look along; forward must then stay forward instead of
  // turning into NaN.
  ExpectVec(LookRotation(kZero) * kForward, kForward);
}

TEST(Interpolation, FractionsAreClampedAndAnglesGoTheShortWay) {
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 30), 1.0f);
  // An empty range would divide by zero; the answer is defined as 0.
  EXPECT_FLOAT_EQ(InverseLerp(5, 5, 5), 0.0f);
  // The short way from 350 to 10 is +20, so halfway is 350 + 10 = 360. The result is not wrapped
  // back to 0, and the next line, going -20 from 10, gives 0.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(LerpAngle(10, 350, 0.5f), 0.0f, 1e-4f);
  EXPECT_NEAR(DeltaAngle(350, 10), 20.0f, 1e-4f);
  ExpectVec(Lerp(kZero, Vec3(2, 0, 0), 3.0f), {2, 0, 0});
  // A fraction of 2 is clamped to 1, so the turn stops at 90 degrees; half of it is 45, midway
  // between forward and right.
  ExpectVec(Slerp(kIdentity, AngleAxis(90, kUp), 2.0f) * kForward, kRight);
  ExpectVec(Slerp(kIdentity, AngleAxis(90, kUp), 0.5f) * kForward, Normalized({1, 0, 1}));
}

TEST(Vectors, AngleAndEquality) {
  EXPECT_NEAR(Angle(kForward, kRight), 90.0f, 1e-4f);
  EXPECT_NEAR(Angle(kForward, -kForward), 180.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Angle(kZero, kForward), 0.0f);
  // A vector this short counts as having no direction, so its angle is 0 although it points along
  // x, 90 degrees from forward.
  EXPECT_FLOAT_EQ(Angle(Vec3(1e-9f, 0, 0), kForward), 0.0f);
  EXPECT_TRUE(NearlyEqual({1, 2, 3}, {1, 2, 3.000001f}));
  EXPECT_FALSE(NearlyEqual({1, 2, 3}, {1, 2, 3.001f}));
}

TEST(Noise, PerlinStaysInUnitRangeAndIsSmooth) {
  float lo = 1, hi = 0;
  for (int i = 0; i < 2000; ++i) {
    const float x = i * 0.173f, y = i * 0.091f;
    const float n = PerlinNoise(x, y);
    lo = std::min(lo, n);
    hi = std::max(hi, n);
    // Smoothness as a bound on slope: a step of 0.001 in x may change the value by at most 0.01.
    EXPECT_NEAR(PerlinNoise(x + 1e-3f, y), n, 0.01f);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_GT(hi - lo, 0.5f);  // it does vary
}

// The lattice reads exactly PerlinNoise at every point: negative and positive cells, points on
// cell corners and edges, coordinates past the tables' 256-cell wrap, fine and coarse spacings.
TEST(Noise, LatticeMatchesPointByPointNoiseBitForBit) {
  struct Case {
    float x0, dx, y0, dy;
    int columns, rows;
  };
  const Case cases[] = {
      {-3.0f, 0.25f, -2.0f, 0.5f, 25, 9},         // whole cells and cell edges
      {0.37f, 0.0123f, 12.9f, 0.031f, 200, 40},   // fine steps inside few cells
      {-1041.6f, 3.7f, 207.3f, 5.9f, 90, 60},     // coarse steps, wrapping the tables
      {251.0f, 1.0f, -256.5f, 1.0f, 12, 12},      // integers around the wrap
  };
  for (const Case& c : cases) {
    std::vector<float> xs, ys;
    for (int i = 0; i < c.columns; ++i) xs.push_back(c.x0 + static_cast<float>(i) * c.dx);
    for (int j = 0; j < c.rows; ++j) ys.push_back(c.y0 + static_cast<float>(j) * c.dy);
    const std::vector<float> lattice = PerlinNoiseLattice(xs, ys);
    ASSERT_EQ(lattice.size(), xs.size() * ys.size());
    for (size_t j = 0; j < ys.size(); ++j) {
      for (size_t i = 0; i < xs.size(); ++i) {
        const float expected = PerlinNoise(xs[i], ys[j]);
        const float got = lattice[j * xs.size() + i];
        ASSERT_EQ(std::memcmp(&expected, &got, sizeof got), 0) << "at " << xs[i] << ", " << ys[j] << ": " << got
                                                               << " instead of " << expected;
      }
    }
  }
}

TEST(Noise, RandomIsReproducibleFromItsSeed) {
  Random a(42), b(42), c(43);
  for (int i = 0; i < 10; ++i) {
    const float va = a.Range(-1.0f, 1.0f);
    EXPECT_EQ(va, b.Range(-1.0f, 1.0f));
    EXPECT_GE(va, -1.0f);
    EXPECT_LE(va, 1.0f);
  }
  // Nothing has been drawn from c yet, so this compares the first value of each seed.
  EXPECT_NE(Random(42).Value(), c.Value());
}

}  // namespace
}  // namespace host::math

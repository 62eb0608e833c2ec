// A fixed angle limit answers as Angle() < limit does, to the last float: for seeded vector pairs
// of every direction and length, and for every cosine around the limit's own cosine.

#include "host/math/angle_below.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/math/noise.h"

namespace host::math {
namespace {

const std::vector<float> kLimits{5.0f, 50.0f, 90.0f, 135.0f, 179.9f};

TEST(AngleBelowTest, SaysWhatTheAngleSaysForManyPairs) {
  Random random(44);
  for (const float limit : kLimits) {
    SCOPED_TRACE(testing::Message() << "limit " << limit);
    const AngleBelow below(limit);
    std::vector<std::pair<Vec3, Vec3>> pairs{{kForward, kForward}, {kForward, -kForward}, {kZero, kForward},
                                             {Vec3(1e-6f, 0, 0), kRight}, {kRight, kUp}};
    for (int i = 0; i < 20000; ++i) {
      const Vec3 a(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
      // Some near the limit: b turned from a by about the limit.
      const Vec3 axis = Normalized(Cross(a, Vec3(random.Range(-1.0f, 1.0f), 1.0f, random.Range(-1.0f, 1.0f))));
      const Vec3 b = i % 2 ? AngleAxis(limit + random.Range(-0.01f, 0.01f), axis) * a * random.Range(0.1f, 30.0f)
                           : Vec3(random.Range(-9.0f, 9.0f), random.Range(-9.0f, 9.0f), random.Range(-9.0f, 9.0f));
      pairs.emplace_back(a, b);
    }
    for (const auto& [a, b] : pairs) ASSERT_EQ(below(a, b), Angle(a, b) < limit) << Angle(a, b);
  }
}

// Every float cosine within 2^16 floats of the limit's own falls on the side the arc cosine puts
// it: the arc cosine, rounded, does not turn back there.
TEST(AngleBelowTest, EveryCosineAroundTheLimitFallsOnTheSideItsAngleSays) {
  for (const float limit : kLimits) {
    SCOPED_TRACE(testing::Message() << "limit " << limit);
    const AngleBelow below(limit);
    const float edge = below.lowestCosine();
    ASSERT_GE(edge, -1.0f);
    ASSERT_LE(edge, 1.0f);
    EXPECT_NEAR(edge, std::cos(limit * kDeg2Rad), 1e-5f);
    float up = edge;
    float down = edge;
    for (int i = 0; i < 65536; ++i) {
      ASSERT_TRUE(below.CosineBelow(up)) << up;
      down = std::nextafter(down, -2.0f);
      ASSERT_FALSE(below.CosineBelow(down)) << down;
      up = std::nextafter(up, 2.0f);
      if (up > 1.0f) break;
    }
  }
  EXPECT_GT(AngleBelow(0.0f).lowestCosine(), 1.0f) << "no angle is below nothing";
  EXPECT_EQ(AngleBelow(181.0f).lowestCosine(), -1.0f) << "every angle is below a limit past the half turn";
}

}  // namespace
}  // namespace host::math

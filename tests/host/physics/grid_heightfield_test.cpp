// A terrain tile's own ray test against Bullet's heightfield ray test, on hilly ground at many
// points: the same hits, fractions within a tenth of a millimetre along the ray, the same normals.

#include "host/physics/bullet/grid_heightfield.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace host::bullet {
namespace {

constexpr int kSamples = 65;
constexpr float kWidth = 120.0f;
constexpr float kLength = 90.0f;  // not square: the two axes' cell sizes differ
constexpr float kMaxHeight = 30.0f;

std::vector<float> Hills() {
  std::vector<float> heights(kSamples * kSamples);
  for (int z = 0; z < kSamples; ++z) {
    for (int x = 0; x < kSamples; ++x) {
      const float h = 12.0f + 6.0f * std::sin(0.31f * x) * std::cos(0.23f * z) + 2.5f * std::sin(1.7f * x + 0.9f * z);
      heights[static_cast<size_t>(z * kSamples + x)] = h;
    }
  }
  return heights;
}

struct Hit {
  bool hit = false;
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
};

class GridHeightfieldTest : public ::testing::Test {
 protected:
  GridHeightfieldTest() : shape(Hills(), kSamples, kWidth, kMaxHeight, kLength) {
    tile.setCollisionShape(&shape);
    tile.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(300.0f, -4.0f, -150.0f)));
  }

  Hit Direct(const btVector3& from, const btVector3& to) const {
    const btTransform toLocal = tile.getWorldTransform().inverse();
    Hit h;
    int triangle = -1;
    bool handled = false;
    h.hit = shape.CastLocal(toLocal * from, toLocal * to, h.fraction, h.normal, triangle, handled);
    EXPECT_TRUE(handled);
    h.normal = tile.getWorldTransform().getBasis() * h.normal;
    return h;
  }
  Hit ThroughBullet(const btVector3& from, const btVector3& to) const {
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&tile), &shape, tile.getWorldTransform(), result);
    return {result.hasHit(), result.m_closestHitFraction, result.m_hitNormalWorld};
  }

  GridHeightfieldShape shape;
  btCollisionObject tile;
};

// Suspension-like rays (about a metre, leaning a little) and longer slanted ones that cross
// several cells, from above the ground down into it, over the whole tile and past its edges.
TEST_F(GridHeightfieldTest, FindsTheSameHitsAsBulletsRayTestAtManyPoints) {
  std::mt19937 random(18);
  std::uniform_real_distribution<float> across(-0.55f, 0.55f);
  std::uniform_real_distribution<float> lean(-0.3f, 0.3f);
  std::uniform_real_distribution<float> reach(0.8f, 6.0f);
  const btVector3 centre = tile.getWorldTransform().getOrigin();
  int hits = 0;
  for (int i = 0; i < 5000; ++i) {
    const float x = centre.x() + across(random) * kWidth;
    const float z = centre.z() + across(random) * kLength;
    const float length = reach(random);
    const btVector3 from(x, centre.y() - 10.0f + 25.0f * std::abs(across(random)), z);
    const btVector3 to = from + btVector3(lean(random), -1.0f, lean(random)).normalized() * length;
    const Hit bullet = ThroughBullet(from, to);
    const Hit direct = Direct(from, to);
    ASSERT_EQ(direct.hit, bullet.hit) << "ray " << i;
    if (!bullet.hit) continue;
    ++hits;
    EXPECT_LT(std::abs(direct.fraction - bullet.fraction) * length, 1e-4) << "ray " << i;
    EXPECT_LT((direct.normal.normalized() - bullet.normal.normalized()).length(), 1e-4) << "ray " << i;
  }
  EXPECT_GT(hits, 500);  // the sample really tested hits, not only misses
}

// A ray from below the ground up through it meets the underside: the normal faces down.
TEST_F(GridHeightfieldTest, ARayFromBelowGetsTheNormalFacingIt) {
  const btVector3 centre = tile.getWorldTransform().getOrigin();
  const btVector3 from(centre.x() + 3.0f, centre.y() - 20.0f, centre.z() + 5.0f);
  const btVector3 to = from + btVector3(0, 40.0f, 0);
  const Hit direct = Direct(from, to);
  const Hit bullet = ThroughBullet(from, to);
  ASSERT_TRUE(direct.hit);
  ASSERT_TRUE(bullet.hit);
  EXPECT_LT(direct.normal.y(), 0);
  EXPECT_NEAR(direct.fraction, bullet.fraction, 1e-6);
}

// Bodies are left out of the close look at the ground by the highest sample under their box: it
// must be no lower than the surface anywhere under the box.
TEST_F(GridHeightfieldTest, TheHighestSampleUnderABoxIsNeverBelowTheSurfaceThere) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-0.5f, 0.5f);
  std::uniform_real_distribution<float> size(0.2f, 4.0f);
  for (int i = 0; i < 500; ++i) {
    const btVector3 lo(across(random) * kWidth, -100.0f, across(random) * kLength);
    const btVector3 hi = lo + btVector3(size(random), 200.0f, size(random));
    const btScalar highest = shape.HighestUnder(lo, hi);
    // Straight down through a grid of points over the box: every surface point is at or below.
    for (int k = 0; k <= 4; ++k) {
      for (int m = 0; m <= 4; ++m) {
        const btVector3 top(lo.x() + (hi.x() - lo.x()) * k / 4.0f, 100.0f, lo.z() + (hi.z() - lo.z()) * m / 4.0f);
        btScalar fraction = 0;
        btVector3 normal;
        int triangle = -1;
        bool handled = false;
        if (!shape.CastLocal(top, top - btVector3(0, 200.0f, 0), fraction, normal, triangle, handled)) continue;
        ASSERT_GE(highest + 1e-4f, 100.0f - 200.0f * fraction) << "box " << i;
      }
    }
  }
  EXPECT_LT(shape.HighestUnder(btVector3(kWidth, 0, 0), btVector3(kWidth + 5, 1, 5)), -1e6f) << "beside the tile";
}

// The highest point of Bullet's own triangles over a footprint: each triangle under it cut to the
// footprint (a polygon whose corners carry the heights), highest corner of all.
class HighestClippedCorner final : public btTriangleCallback {
 public:
  HighestClippedCorner(const btVector3& lo, const btVector3& hi) : lo_(lo), hi_(hi) {}
  void processTriangle(btVector3* triangle, int, int) override {
    std::vector<btVector3> polygon(triangle, triangle + 3);
    polygon = Clip(polygon, 0, lo_.x(), +1);
    polygon = Clip(polygon, 0, hi_.x(), -1);
    polygon = Clip(polygon, 2, lo_.z(), +1);
    polygon = Clip(polygon, 2, hi_.z(), -1);
    for (const btVector3& corner : polygon) highest = std::max(highest, corner.y());
  }
  btScalar highest = -BT_LARGE_FLOAT;

 private:
  // Keeps the part of the polygon where side x (coordinate[axis] - limit) >= 0.
  static std::vector<btVector3> Clip(const std::vector<btVector3>& polygon, int axis, btScalar limit, btScalar side) {
    std::vector<btVector3> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const btVector3& a = polygon[i];
      const btVector3& b = polygon[(i + 1) % polygon.size()];
      const btScalar da = side * (a[axis] - limit);
      const btScalar db = side * (b[axis] - limit);
      if (da >= 0) kept.push_back(a);
      if ((da >= 0) != (db >= 0)) kept.push_back(a.lerp(b, da / (da - db)));
    }
    return kept;
  }
  btVector3 lo_, hi_;
};

// Bodies on a slope are let off the close look at the ground by the highest point of the surface
// over their box: exactly the highest point of Bullet's triangles there, never above the highest
// sample, and on this hilly ground well below it for many boxes.
TEST_F(GridHeightfieldTest, TheHighestPointOverABoxIsTheHighestPointOfBulletsTrianglesThere) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> across(-0.52f, 0.52f);  // a few boxes reach past the edges
  std::uniform_real_distribution<float> size(0.05f, 6.0f);
  int lower = 0;
  for (int i = 0; i < 2000; ++i) {
    const btVector3 lo(across(random) * kWidth, -100.0f, across(random) * kLength);
    const btVector3 hi = lo + btVector3(size(random), 200.0f, size(random));
    HighestClippedCorner bullet(lo, hi);
    shape.processAllTriangles(&bullet, lo, hi);
    const btScalar highest = shape.HighestOver(lo, hi);
    if (bullet.highest == -BT_LARGE_FLOAT) {
      EXPECT_EQ(highest, -BT_LARGE_FLOAT) << "box " << i << " is beside the tile";
      continue;
    }
    ASSERT_NEAR(highest, bullet.highest, 1e-4f) << "box " << i;
    EXPECT_LE(highest, shape.HighestUnder(lo, hi) + 1e-5f) << "box " << i;
    lower += highest < shape.HighestUnder(lo, hi) - 0.1f;
  }
  EXPECT_GT(lower, 1000) << "the surface is asked for something the samples do not already tell";
  EXPECT_EQ(shape.HighestOver(btVector3(kWidth, 0, 0), btVector3(kWidth + 5, 1, 5)), -BT_LARGE_FLOAT) << "beside the tile";
}

TEST_F(GridHeightfieldTest, ALongRayIsLeftToBullet) {
  btScalar fraction = 0;
  btVector3 normal;
  int triangle = -1;
  bool handled = true;
  shape.CastLocal(btVector3(-50, 10, -40), btVector3(50, -10, 40), fraction, normal, triangle, handled);
  EXPECT_FALSE(handled);
}

// The distance from a box (at `pose`, half extents `half`) to the nearest of Bullet's triangles
// around it, by Bullet's own convex distance (negative when they overlap).
class NearestTriangle final : public btTriangleCallback {
 public:
  NearestTriangle(const btTransform& pose, const btVector3& half) : box_(half), pose_(pose) { box_.setMargin(0); }
  void processTriangle(btVector3* triangle, int, int) override {
    btTriangleShape shape(triangle[0], triangle[1], triangle[2]);
    shape.setMargin(0);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&box_, &shape, &simplex, &depth);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = pose_;
    input.m_transformB.setIdentity();
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (result.m_hasResult) nearest = std::min(nearest, result.m_distance);
  }
  btScalar nearest = BT_LARGE_FLOAT;

 private:
  btBoxShape box_;
  btTransform pose_;
};

// Turned boxes (a leaning chassis) are let off the close look at the ground when the test below
// proves them clear: then none of Bullet's triangles may come within the clearance of the box.
// Boxes hover from just inside the ground to well above it, leaning up to 60 degrees, some past
// the tile's edges; many of those proven clear are ones whose box in the world is not clear of
// the surface over it.
TEST_F(GridHeightfieldTest, ABoxProvenClearOfTheSurfaceHasNoTriangleWithinTheClearance) {
  constexpr btScalar kClearance = 0.1f;
  std::mt19937 random(23);
  std::uniform_real_distribution<float> across(-0.51f, 0.51f);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::uniform_real_distribution<float> gap(-0.2f, 0.5f);
  int proven = 0;
  int provenWhereTheWorldBoxIsNot = 0;
  int near = 0;
  for (int i = 0; i < 3000; ++i) {
    const btVector3 half(0.3f + 0.7f * unit(random), 0.1f + 0.3f * unit(random), 0.4f + 0.8f * unit(random));
    const btVector3 leanAxis(std::cos(6.3f * unit(random)), 0.0f, std::sin(6.3f * unit(random)));
    const btQuaternion turn = btQuaternion(leanAxis.normalized(), 1.05f * unit(random)) *
                              btQuaternion(btVector3(0, 1, 0), 6.3f * unit(random));
    const btMatrix3x3 basis(turn);
    const btVector3 halfAxes[3] = {basis.getColumn(0) * half.x(), basis.getColumn(1) * half.y(),
                                   basis.getColumn(2) * half.z()};
    const btVector3 reach(std::abs(halfAxes[0].x()) + std::abs(halfAxes[1].x()) + std::abs(halfAxes[2].x()),
                          std::abs(halfAxes[0].y()) + std::abs(halfAxes[1].y()) + std::abs(halfAxes[2].y()),
                          std::abs(halfAxes[0].z()) + std::abs(halfAxes[1].z()) + std::abs(halfAxes[2].z()));
    btVector3 centre(across(random) * kWidth, 0.0f, across(random) * kLength);
    const btScalar ground = shape.HighestOver(centre - reach, centre + reach);
    if (ground == -BT_LARGE_FLOAT) continue;  // beside the tile
    centre.setY(ground + reach.y() * unit(random) + gap(random));

    const bool clear = shape.BoxClearAbove(centre, halfAxes, kClearance);
    NearestTriangle bullet(btTransform(basis, centre), half);
    const btVector3 around(kClearance + 0.5f, kClearance + 0.5f, kClearance + 0.5f);
    shape.processAllTriangles(&bullet, centre - reach - around, centre + reach + around);
    near += bullet.nearest <= kClearance;
    if (!clear) continue;
    ++proven;
    ASSERT_GT(bullet.nearest, kClearance - 1e-4f) << "box " << i;
    provenWhereTheWorldBoxIsNot += centre.y() - reach.y() <= shape.HighestOver(centre - reach, centre + reach) + kClearance;
  }
  EXPECT_GT(near, 500) << "many boxes come near the ground";
  EXPECT_GT(proven, 300);
  EXPECT_GT(provenWhereTheWorldBoxIsNot, 200) << "the turned box is proven clear where its world box is not";
  const btVector3 flat[3] = {btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1)};
  EXPECT_TRUE(shape.BoxClearAbove(btVector3(kWidth, 0, 0), flat, kClearance)) << "beside the tile";
}

// Flat ground that rises 3 m over the one metre of cells past x = 0 (in the shape's space), and an
// unturned box standing beside the rise: the triangles of the rise are part of the answer even
// where the box's own footprint ends short of them.
TEST(BoxBesideARiseTest, IsProvenClearOnlyWhereTheRiseIsFartherThanTheClearance) {
  constexpr int kSide = 9;  // 8 cells of 1 m; grid x = 4 lies at the shape's x = 0
  std::vector<float> heights(kSide * kSide);
  for (int z = 0; z < kSide; ++z) {
    for (int x = 0; x < kSide; ++x) heights[static_cast<size_t>(z * kSide + x)] = x <= 4 ? 1.0f : 4.0f;
  }
  const GridHeightfieldShape shape(heights, kSide, 8.0f, 4.0f, 8.0f);
  const btScalar flat = shape.HighestUnder(btVector3(-3, 0, -1), btVector3(-2, 0, 1));
  constexpr btScalar kClearance = 0.1f;
  const btVector3 half(0.3f, 0.2f, 0.3f);
  const btVector3 halfAxes[3] = {btVector3(half.x(), 0, 0), btVector3(0, half.y(), 0), btVector3(0, 0, half.z())};
  struct Case {
    btScalar besideTheRise;  // from the box's face to where the rise starts
    btScalar aboveTheGround;  // of the box's bottom
    bool clear;
  };
  for (const Case c : {Case{0.02f, 0.15f, false}, Case{0.5f, 0.15f, true}, Case{0.02f, 1.0f, true},
                       Case{0.5f, 0.05f, false}}) {
    SCOPED_TRACE(testing::Message() << "beside " << c.besideTheRise << " above " << c.aboveTheGround);
    const btVector3 centre(-c.besideTheRise - half.x(), flat + c.aboveTheGround + half.y(), 0.5f);
    EXPECT_EQ(shape.BoxClearAbove(centre, halfAxes, kClearance), c.clear);
    NearestTriangle bullet(btTransform(btMatrix3x3::getIdentity(), centre), half);
    shape.processAllTriangles(&bullet, centre - btVector3(2, 2, 2), centre + btVector3(2, 2, 2));
    EXPECT_EQ(bullet.nearest > kClearance, c.clear) << "Bullet's triangles agree (nearest " << bullet.nearest << ")";
  }
}

}  // namespace
}  // namespace host::bullet

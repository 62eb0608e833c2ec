// Terrain tiles: heights, sampling, the heightfield collider, neighbours and flushing.

#include "host/physics/terrain.h"

#include <gtest/gtest.h>

#include "host/core/scene_object.h"
#include "host/math/noise.h"
#include "host/physics/raycast_hit.h"
#include "host/physics/terrain_collider.h"
#include "physics_test_scene.h"

namespace {

using host::Physics;
using host::Terrain;
using host::Vec3;
using physics_test::PhysicsScene;

// A 250 m tile of 129 x 129 samples with rough seeded heights in 0..40 m.
Terrain& RoughTile(host::Scene& scene, Vec3 corner, uint64_t seed) {
  // The position is the tile's lowest x and z corner, not its middle: a tile at x = -100 covers
  // -100 to 150. The scene's object owns the returned component.
  host::SceneObject& object = scene.CreateObject("Tile");
  object.transform().SetPosition(corner);
  Terrain& terrain = object.AddComponent<Terrain>();
  host::TerrainData& data = terrain.terrainData();
  data.SetHeightmapResolution(129);
  data.SetSize({250, 40, 250});
  // The same seed gives the same tile on each run, so a failing point can be found again.
  host::math::Random random(seed);
  std::vector<float> heights(129 * 129);
  for (float& h : heights) h = random.Range(0.0f, 40.0f);
  // The list must hold resolution squared values, 129 * 129 = 16641, which is why the resolution
  // is set first.
  data.SetHeights(heights);
  object.AddComponent<host::TerrainCollider>();
  return terrain;
}

// Four samples seldom lie in one plane, so sampler and collider must split each cell along the
// same diagonal. With 40 at two opposite corners and 0 at the others, the cell's middle reads 40
// or 0 depending on the diagonal, and heights this rough would expose a mismatch.
TEST(TerrainTest, SampleHeightMatchesTheHeightfieldUnderADownwardRay) {
  PhysicsScene p;
  Terrain& tile = RoughTile(p.scene(), {-100, -7, 30}, 42);
  host::math::Random random(7);
  host::RaycastHit hit;
  for (int i = 0; i < 500; ++i) {
    const Vec3 at(-100 + random.Range(0.0f, 250.0f), 100, 30 + random.Range(0.0f, 250.0f));
    ASSERT_TRUE(Physics::Raycast(at, {0, -1, 0}, 200.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().GetComponent<Terrain>(), &tile);
    // SampleHeight measures from the tile's base while the hit is in world space. The base is at y
    // = -7, so a hit at y = 13 must match a sampled height of 20.
    EXPECT_NEAR(tile.SampleHeight(at), hit.point.y - (-7.0f), 0.01f) << "at " << at.x << ", " << at.z;
  }
}

TEST(TerrainTest, SampleHeightAtGridPointsIsTheStoredHeight) {
  PhysicsScene p;
  Terrain& tile = RoughTile(p.scene(), {0, 0, 0}, 3);
  // 129 samples span 128 cells, each 1.953125 m wide. Index 128 therefore lands exactly on the far
  // edge at 250 m, where there is no further sample to blend with.
  const float cell = 250.0f / 128.0f;
  for (auto [ix, iz] : {std::pair{0, 0}, {128, 0}, {0, 128}, {64, 17}, {128, 128}}) {
    EXPECT_NEAR(tile.SampleHeight({ix * cell, 0, iz * cell}), tile.GetHeight(ix, iz), 1e-3f);
  }
  EXPECT_EQ(tile.SampleHeight({-50, 0, -50}), tile.GetHeight(0, 0)) << "off the tile reads the edge";
}

// The list runs along x first: -1, 2 and 9 are the samples at z = 0. With a height range of 5, -1
// becomes 0 and 9 becomes 5, and the index pair (7, 9) falls back to the last sample (2, 2).
TEST(TerrainTest, HeightsAreClampedToTheHeightRangeAndIndicesToTheGrid) {
  host::TerrainData data;
  data.SetHeightmapResolution(3);
  data.SetSize({10, 5, 10});
  data.SetHeights({-1, 2, 9, 0, 0, 0, 0, 0, 4});
  EXPECT_EQ(data.GetHeight(0, 0), 0.0f);
  EXPECT_EQ(data.GetHeight(1, 0), 2.0f);
  EXPECT_EQ(data.GetHeight(2, 0), 5.0f);
  EXPECT_EQ(data.GetHeight(7, 9), 4.0f);
  // Only growth is checked, not by how much, so one edit may raise the revision by more than one.
  const uint64_t before = data.revision();
  data.SetHeight(1, 1, 3);
  EXPECT_GT(data.revision(), before);
}

// New heights must reach ray casts without a step in between, unlike a moved static box, which is
// seen from the next step on. The first cast also shows that a tile starts flat at height 0.
TEST(TerrainTest, ChangedHeightsReachTheCollider) {
  PhysicsScene p;
  host::SceneObject& object = p.scene().CreateObject("Flat");
  Terrain& tile = object.AddComponent<Terrain>();
  tile.terrainData().SetHeightmapResolution(5);
  tile.terrainData().SetSize({40, 20, 40});
  object.AddComponent<host::TerrainCollider>();
  host::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({20, 50, 20}, {0, -1, 0}, 100.0f, Physics::kAllLayers, hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  tile.terrainData().SetHeights(std::vector<float>(25, 12.0f));
  ASSERT_TRUE(Physics::Raycast({20, 50, 20}, {0, -1, 0}, 100.0f, Physics::kAllLayers, hit));
  EXPECT_NEAR(hit.point.y, 12.0f, 1e-3f);
}

TEST(TerrainTest, NeighboursBasemapDistanceAndFlushAreKeptForTheRenderer) {
  PhysicsScene p;
  Terrain& centre = p.scene().CreateObject("Centre").AddComponent<Terrain>();
  Terrain& east = p.scene().CreateObject("East").AddComponent<Terrain>();
  Terrain& north = p.scene().CreateObject("North").AddComponent<Terrain>();
  // The order is left, top, right, bottom.
  centre.SetNeighbors(nullptr, &north, &east, nullptr);
  centre.basemapDistance = 300.0f;
  const uint64_t flushes = centre.flushCount();
  centre.Flush();
  EXPECT_EQ(centre.leftNeighbor(), nullptr);
  EXPECT_EQ(centre.topNeighbor(), &north);
  EXPECT_EQ(centre.rightNeighbor(), &east);
  EXPECT_EQ(centre.bottomNeighbor(), nullptr);
  EXPECT_EQ(centre.flushCount(), flushes + 1);
  // The centre tile still refers to the east one here. After the step that link must read as null
  // and not point at a removed object, and the local reference east must not be used any more.
  p.scene().Destroy(east.gameObject());
  p.Steps(1);
  EXPECT_EQ(centre.rightNeighbor(), nullptr) << "a removed tile reads as none";
}

TEST(TerrainTest, FallingBodiesStayOnTopOfTheSurface) {
  PhysicsScene p;
  Terrain& tile = RoughTile(p.scene(), {0, 0, 0}, 11);
  host::SceneObject& ball = p.scene().CreateObject("Ball");
  ball.transform().SetPosition({125, 60, 125});
  ball.AddComponent<host::SphereCollider>().radius = 0.5f;
  ball.AddComponent<host::Rigidbody>();
  // Stepping one at a time lets the check run after each step, so a ball that dips below the
  // surface for a moment is caught and the step is named.
  for (int i = 0; i < 200; ++i) {
    p.Steps(1);
    const Vec3 at = ball.transform().position();
    ASSERT_GT(at.y, tile.SampleHeight(at)) << "sank into the ground at step " << i;
  }
  // The highest ground is 40 m, so a ball of radius 0.5 rests no higher than about 40.5. It starts
  // at 60, and staying under 45 rules out a test that passes because nothing moved.
  EXPECT_LT(ball.transform().position().y, 45.0f) << "it did fall";
}

// A 250 m tile rising 1 m in 6 along x, with gentle waves on it.
Terrain& SlopedTile(host::Scene& scene) {
  host::SceneObject& object = scene.CreateObject("Tile");
  Terrain& terrain = object.AddComponent<Terrain>();
  host::TerrainData& data = terrain.terrainData();
  data.SetHeightmapResolution(129);
  data.SetSize({250, 60, 250});
  std::vector<float> heights(129 * 129);
  for (int z = 0; z < 129; ++z) {
    for (int x = 0; x < 129; ++x) {
      const float metres = 250.0f * static_cast<float>(x) / 128.0f;
      heights[static_cast<size_t>(z * 129 + x)] = 5.0f + metres / 6.0f + 0.6f * std::sin(0.7f * static_cast<float>(x + z));
    }
  }
  data.SetHeights(heights);
  object.AddComponent<host::TerrainCollider>();
  return terrain;
}

// A chassis with a rider's box above it (two boxes on one body), dropped leaning onto a slope:
// while it falls, tips and slides, no corner of the chassis sinks into the ground. The ground is
// left out of the close look while the turned boxes are proven clear of its triangles, so a
// proof that let a box through would show here.
TEST(TerrainTest, ALeaningChassisLandsOnTheSlopeAndNeverSinksIntoIt) {
  for (const float lean : {10.0f, 35.0f, 60.0f}) {
    SCOPED_TRACE(testing::Message() << "leaning " << lean << " degrees");
    PhysicsScene p;
    Terrain& tile = SlopedTile(p.scene());
    host::SceneObject& chassis = p.scene().CreateObject("Chassis");
    chassis.transform().SetPosition({125, tile.SampleHeight({125, 0, 125}) + 1.5f, 125});
    chassis.transform().SetRotation(host::math::Euler(0, 30.0f, lean));
    auto& body = chassis.AddComponent<host::BoxCollider>();
    body.size = {1.1f, 0.45f, 1.8f};
    auto& rider = chassis.AddComponent<host::BoxCollider>();
    rider.size = {0.6f, 0.8f, 0.9f};
    rider.center = {0.0f, 0.7f, 0.0f};
    chassis.AddComponent<host::Rigidbody>().mass = 300.0f;
    const float start = chassis.transform().position().y;
    for (int i = 0; i < 250; ++i) {
      p.Steps(1);
      for (const float x : {-0.55f, 0.55f}) {
        for (const float z : {-0.9f, 0.9f}) {
          for (const float y : {-0.225f, 0.225f}) {
            const Vec3 corner = chassis.transform().TransformPoint({x, y, z});
            ASSERT_GT(corner.y, tile.SampleHeight(corner) - 0.05f) << "a corner sank into the ground at step " << i;
          }
        }
      }
    }
    EXPECT_LT(chassis.transform().position().y, start - 0.5f) << "it did come down";
  }
}

}  // namespace

/*
 * Places terrain tiles in a scene, looks at them through a camera and checks what the cache
 * collects for drawing. The list holds the tiles in view, nearest first, each with a level of
 * detail, a mesh and a choice between full texturing and the base map. The same cache serves a
 * whole test, so a second Collect must notice flushed neighbours and not hand back the old mesh.
 * Tiles belong to the scene; the fixture returns references to them.
 */
#include "host/render/terrain_render_cache.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "host/physics/terrain.h"
#include "host/render/camera.h"
#include "support/test_engine.h"

namespace {

using host::Vec3;

constexpr int kResolution = 129;
constexpr float kSize = 100.0f;

class TerrainRenderCacheTest : public ::testing::Test {
 protected:
  // The origin is the tile's corner with the smallest x and z. The slope is per sample, not per
  // metre: 0.1 climbs 128 * 0.1 = 12.8 across the tile, from 10 to 22.8, within its height of 50.
  host::Terrain& AddTile(Vec3 origin, float slope) {
    host::SceneObject& o = scene_.CreateObject("Tile");
    o.transform().SetPosition(origin);
    auto& t = o.AddComponent<host::Terrain>();
    t.terrainData().SetHeightmapResolution(kResolution);
    t.terrainData().SetSize({kSize, 50, kSize});
    std::vector<float> h(static_cast<size_t>(kResolution) * kResolution);
    for (int z = 0; z < kResolution; ++z) {
      for (int x = 0; x < kResolution; ++x) h[static_cast<size_t>(z) * kResolution + x] = 10.0f + slope * x;
    }
    t.terrainData().SetHeights(std::move(h));
    return t;
  }
  host::View ViewFrom(Vec3 position, Vec3 euler) {
    host::SceneObject& o = scene_.CreateObject("Camera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    auto& camera = o.AddComponent<host::Camera>();
    // The eighth tile ends at z = 800, so the far plane must lie well beyond that to keep it from
    // being cut away.
    camera.farClipPlane = 2000;
    return host::MakeView(camera, 1280, 720);
  }

  testing_support::TestEngine engine_;
  host::Scene& scene_ = engine_.Load("tiles");
  host::TerrainRenderCache cache_;
};

TEST_F(TerrainRenderCacheTest, FarTilesGetCoarserMeshesAndTheBaseMap) {
  // Lines the tiles up along z, centred on x = 0, so each one is farther from the camera than the
  // last.
  for (int i = 0; i < 8; ++i) AddTile({-kSize / 2, 0, i * kSize}, 0.0f).basemapDistance = 300.0f;
  const host::View view = ViewFrom({0, 30, -10}, {10, 0, 0});
  const auto tiles = cache_.Collect(scene_, view);
  ASSERT_EQ(tiles.size(), 8u);
  for (size_t i = 1; i < tiles.size(); ++i) {
    EXPECT_LE(tiles[i - 1].distance, tiles[i].distance) << "nearest first";
    EXPECT_LE(tiles[i - 1].lod, tiles[i].lod);
    EXPECT_GE(tiles[i - 1].mesh->triangleCount(), tiles[i].mesh->triangleCount());
  }
  EXPECT_EQ(tiles.front().lod, 0);
  EXPECT_EQ(tiles.back().lod, host::TerrainRenderCache::kLodCount - 1);
  // The switch is strict: a tile at exactly 300 still gets its full textures. The two checks below
  // make sure that both cases occur.
  for (const auto& t : tiles) EXPECT_EQ(t.basemap, t.distance > 300.0f) << t.distance;
  EXPECT_FALSE(tiles.front().basemap);
  EXPECT_TRUE(tiles.back().basemap);
}

TEST_F(TerrainRenderCacheTest, TilesOutsideTheViewAreSkipped) {
  AddTile({-kSize / 2, 0, 0}, 0.0f);
  AddTile({-kSize / 2, 0, -3 * kSize}, 0.0f);  // behind the camera
  const auto tiles = cache_.Collect(scene_, ViewFrom({0, 20, 10}, {20, 0, 0}));
  ASSERT_EQ(tiles.size(), 1u);
  // Confirms that the tile left is the one ahead; the other spans z from -300 to -200, behind a
  // camera at z = 10.
  EXPECT_EQ(tiles[0].terrain->transform().position().z, 0.0f);
}

// Two tiles sloping differently meet at x = 0; the edge normal of the east tile leans only by
// its own slope until the neighbours are flushed in, then it averages both sides.
TEST_F(TerrainRenderCacheTest, NeighboursStitchTheEdgeOnlyAfterFlush) {
  host::Terrain& west = AddTile({-kSize, 0, 0}, 0.0f);
  host::Terrain& east = AddTile({0, 0, 0}, 0.1f);
  // High and set back, so that both tiles are in view; a tile outside it would not be collected
  // and the lookup below would find nothing.
  const host::View view = ViewFrom({0, 60, -80}, {30, 0, 0});
  // Collects afresh on each call and takes the first vertex on the east tile's western edge.
  // Positions are local to the tile, so that edge is exactly x = 0, and z above 40 keeps away from
  // the nearer corner. The zero vector returned when nothing matches fails the first check below.
  auto edgeNormal = [&] {
    for (const auto& t : cache_.Collect(scene_, view)) {
      if (t.terrain != &east) continue;
      for (size_t i = 0; i < t.mesh->positions.size(); ++i) {
        if (t.mesh->positions[i].x == 0.0f && t.mesh->positions[i].z > 40.0f) return t.mesh->normals[i];
      }
    }
    return Vec3(0);
  };
  // The third argument is the neighbour on the +x side and the first the one on the -x side, so
  // the two calls name each other.
  west.SetNeighbors(nullptr, nullptr, &east, nullptr);
  east.SetNeighbors(&west, nullptr, nullptr, nullptr);
  // Must be read before the flushes: it shows that setting neighbours alone leaves the mesh as it
  // was.
  const Vec3 before = edgeNormal();
  west.Flush();
  east.Flush();
  const Vec3 after = edgeNormal();
  const float step = kSize / (kResolution - 1);
  // One-sided: the east slope alone (0.1 m per sample); stitched: the mean of flat and sloped.
  EXPECT_NEAR(before.x, glm::normalize(Vec3(-0.1f / step, 1, 0)).x, 0.01f);
  // Samples are 100 / 128 = 0.78 m apart, so the east slope is 0.128 and its normal's x about
  // -0.127. Averaged with the flat side it is near -0.064, under the limit of 0.7 * 0.127 = 0.089.
  EXPECT_LT(std::abs(after.x), std::abs(before.x) * 0.7f);
}

}  // namespace

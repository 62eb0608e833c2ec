#include "host/render/terrain_render_cache.h"

#include <cmath>
#include <map>
#include <vector>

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

// The level a patch at this distance is drawn with, from the cache's thresholds.
int ExpectedLod(const host::TerrainRenderCache& cache, float distance) {
  for (int lod = 0; lod < host::TerrainRenderCache::kLodCount - 1; ++lod) {
    if (distance < cache.lodDistances[static_cast<size_t>(lod)] * kSize) return lod;
  }
  return host::TerrainRenderCache::kLodCount - 1;
}

TEST_F(TerrainRenderCacheTest, FarTilesGetCoarserMeshesAndTheBaseMap) {
  for (int i = 0; i < 8; ++i) AddTile({-kSize / 2, 0, i * kSize}, 0.0f).basemapDistance = 300.0f;
  const host::View view = ViewFrom({0, 30, -10}, {10, 0, 0});
  const auto draws = cache_.Collect(scene_, view);
  std::map<const host::Terrain*, float> tileDistance;
  for (size_t i = 0; i < draws.size(); ++i) {
    const auto& d = draws[i];
    if (i > 0) {
      EXPECT_LE(draws[i - 1].distance, d.distance) << "nearest first";
      EXPECT_GE(draws[i - 1].mesh->triangleCount(), d.mesh->triangleCount());
    }
    EXPECT_EQ(d.lod, ExpectedLod(cache_, d.distance)) << d.distance;
    auto [it, first] = tileDistance.try_emplace(d.terrain, d.distance);
    if (!first) it->second = std::min(it->second, d.distance);
  }
  EXPECT_EQ(tileDistance.size(), 8u) << "every tile in view";
  EXPECT_EQ(draws.front().lod, 0);
  EXPECT_EQ(draws.back().lod, host::TerrainRenderCache::kLodCount - 1);
  // One look per tile, by the tile's own distance (here its nearest patch's: the camera faces it).
  for (const auto& d : draws) EXPECT_EQ(d.basemap, tileDistance[d.terrain] > 300.0f) << d.distance;
  EXPECT_FALSE(draws.front().basemap);
  EXPECT_TRUE(draws.back().basemap);
}

// A camera on a tile's corner: the patch under it is drawn finest, the two beside it coarser, the
// far one coarsest; no patch nearer than the first threshold is ever drawn coarse.
TEST_F(TerrainRenderCacheTest, TheFarSideOfTheTileUnderTheCameraIsDrawnCoarser) {
  cache_.lodDistances = {0.3f, 0.6f};
  AddTile({0, 0, 0}, 0.0f);
  const auto draws = cache_.Collect(scene_, ViewFrom({1, 12, 1}, {20, 45, 0}));
  ASSERT_EQ(draws.size(), 4u);
  std::vector<int> lods;
  for (const auto& d : draws) {
    lods.push_back(d.lod);
    if (d.distance < 0.3f * kSize) {
      EXPECT_EQ(d.lod, 0) << d.distance;
    }
    EXPECT_EQ(d.lod, ExpectedLod(cache_, d.distance)) << d.distance;
    EXPECT_NEAR(d.model[3][0], 0.0f, 1e-6f) << "drawn in the tile's own frame";
  }
  EXPECT_EQ(lods, (std::vector<int>{0, 1, 1, 2}));
  EXPECT_GT(draws[0].mesh->triangleCount(), draws[1].mesh->triangleCount());
  EXPECT_GT(draws[1].mesh->triangleCount(), draws[3].mesh->triangleCount());
}

TEST_F(TerrainRenderCacheTest, TilesOutsideTheViewAreSkipped) {
  AddTile({-kSize / 2, 0, 0}, 0.0f);
  AddTile({-kSize / 2, 0, -3 * kSize}, 0.0f);  // behind the camera
  const auto draws = cache_.Collect(scene_, ViewFrom({0, 20, 10}, {20, 0, 0}));
  ASSERT_FALSE(draws.empty());
  for (const auto& d : draws) EXPECT_EQ(d.terrain->transform().position().z, 0.0f);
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

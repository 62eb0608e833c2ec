#include "host/render/terrain_mesh_builder.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "host/physics/terrain_data.h"

namespace {

using host::TerrainData;
using host::Vec3;

// 33 samples make 32 cells of 2 m, a number that steps of 1, 2 and 4 divide evenly.
constexpr int kResolution = 33;
constexpr float kWidth = 64.0f;

// A ridge running along z whose crest lies on the shared edge of two tiles side by side.
float Ridge(float worldX, float worldZ) { return 20.0f + 8.0f * std::cos(worldX * 0.15f) + 0.5f * std::sin(worldZ * 0.1f); }

// Fills the heights row by row, with x running fastest. For an origin of -64 the last column is at
// world x = -64 + 32 * 2 = 0, the first column of the tile at origin 0. The highest possible
// value, 28.5, stays below the tile's height of 50.
TerrainData MakeTile(float originX) {
  TerrainData data;
  data.SetHeightmapResolution(kResolution);
  data.SetSize({kWidth, 50.0f, kWidth});
  std::vector<float> heights(static_cast<size_t>(kResolution) * kResolution);
  const float spacing = kWidth / (kResolution - 1);
  for (int z = 0; z < kResolution; ++z) {
    for (int x = 0; x < kResolution; ++x) heights[static_cast<size_t>(z) * kResolution + x] = Ridge(originX + x * spacing, z * spacing);
  }
  data.SetHeights(heights);
  return data;
}

// The vertex of a mesh at a local position (first match), or -1.
int VertexAt(const host::Mesh& mesh, Vec3 local) {
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    if (glm::length(mesh.positions[i] - local) < 1e-3f) return static_cast<int>(i);
  }
  return -1;
}

TEST(TerrainMesh, EdgeNormalsMatchTheNeighbourOnceStitched) {
  const TerrainData west = MakeTile(-kWidth), east = MakeTile(0.0f);
  // The links are plain pointers to the other tile's data, so both tiles must outlive the builds.
  // Each mesh gets its own link, one per side of the edge.
  host::TerrainNeighbors westLinks, eastLinks;
  westLinks.right = &east;
  eastLinks.left = &west;
  const auto westMesh = host::BuildTerrainMesh(west, westLinks, 1, 0.0f);
  const auto eastMesh = host::BuildTerrainMesh(east, eastLinks, 1, 0.0f);
  const auto eastAlone = host::BuildTerrainMesh(east, {}, 1, 0.0f);
  for (int z = 0; z < kResolution; z += 8) {
    const float lz = z * kWidth / (kResolution - 1);
    const int w = VertexAt(*westMesh, {kWidth, west.GetHeight(kResolution - 1, z), lz});
    const int e = VertexAt(*eastMesh, {0.0f, east.GetHeight(0, z), lz});
    // Has to stop the test: a -1 would turn into a huge index below.
    ASSERT_GE(w, 0);
    ASSERT_GE(e, 0);
    const Vec3 nw = westMesh->normals[static_cast<size_t>(w)], ne = eastMesh->normals[static_cast<size_t>(e)];
    EXPECT_NEAR(glm::length(nw - ne), 0.0f, 1e-4f) << "row " << z;
    // On the crest the stitched normal stands straight up; alone the edge only sees one side.
    EXPECT_NEAR(ne.x, 0.0f, 0.02f);
    // Index e fits this mesh too, since the same tile, step and skirt give the same vertices. Seen
    // from one side the slope is 8 * (cos 0.3 - 1) / 2, about -0.18, well above the limit.
    EXPECT_GT(std::abs(eastAlone->normals[static_cast<size_t>(e)].x), 0.05f);
  }
}

TEST(TerrainMesh, LevelsOfDetailKeepTheEdgesAndShrinkTheTriangles) {
  // The finer heightmap starts at a coarser step: 129 samples at step 2 give 64 cells a side, 33
  // at step 1 give 32.
  const auto steps = host::TerrainLodSteps(129);
  EXPECT_EQ(steps, (std::array<int, 3>{2, 4, 8}));
  EXPECT_EQ(host::TerrainLodSteps(33), (std::array<int, 3>{1, 2, 4}));
  const TerrainData tile = MakeTile(0.0f);
  size_t previous = SIZE_MAX;
  for (int step : {1, 2, 4}) {
    const auto mesh = host::BuildTerrainMesh(tile, {}, step, 0.0f);
    // Step 4 leaves 32 / 4 = 8 cells a side and 8 * 8 * 2 = 128 triangles, against 2048 at step 1.
    const size_t cells = static_cast<size_t>((kResolution - 1) / step);
    EXPECT_EQ(mesh->triangleCount(), cells * cells * 2) << "step " << step;
    EXPECT_LT(mesh->triangleCount(), previous);
    previous = mesh->triangleCount();
    EXPECT_NEAR(mesh->bounds().max.x, kWidth, 1e-4f);
    EXPECT_NEAR(mesh->bounds().max.z, kWidth, 1e-4f);
  }
}

// The skirt's triangles (those the skirted mesh adds after the bare one's) face away from `centre`.
void ExpectSkirtFacesOutwards(const host::Mesh& bare, const host::Mesh& skirted, Vec3 centre) {
  for (size_t t = bare.indices.size(); t < skirted.indices.size(); t += 3) {
    const Vec3& a = skirted.positions[skirted.indices[t]];
    const Vec3& b = skirted.positions[skirted.indices[t + 1]];
    const Vec3& c = skirted.positions[skirted.indices[t + 2]];
    const Vec3 face = glm::cross(b - a, c - a);
    const Vec3 outward = (a + b + c) / 3.0f - centre;
    EXPECT_GT(face.x * outward.x + face.z * outward.z, 0.0f) << "skirt triangle " << t / 3;
  }
}

TEST(TerrainMesh, SkirtHangsBelowTheBorderFacingOutwards) {
  const TerrainData tile = MakeTile(0.0f);
  const auto bare = host::BuildTerrainMesh(tile, {}, 4, 0.0f);
  const auto skirted = host::BuildTerrainMesh(tile, {}, 4, 3.0f);
  const size_t borderSegments = 4 * static_cast<size_t>((kResolution - 1) / 4);
  EXPECT_EQ(skirted->triangleCount(), bare->triangleCount() + 2 * borderSegments);
  EXPECT_NEAR(skirted->bounds().min.y, bare->bounds().min.y - 3.0f, 0.5f);
  const Vec3 centre(kWidth / 2, 0, kWidth / 2);
  ExpectSkirtFacesOutwards(*bare, *skirted, centre);
}

// Patch borders fall on the coarsest level's samples, cover the whole tile and leave no patch empty.
TEST(TerrainMesh, PatchesCutTheSamplesOnTheCoarsestStep) {
  struct Case {
    int resolution, perSide, alignment;
    std::vector<int> cuts;
  };
  for (const Case& c : std::vector<Case>{{129, 2, 8, {0, 64, 128}},
                                          {33, 2, 4, {0, 16, 32}},
                                          {33, 4, 4, {0, 8, 16, 24, 32}},
                                          {33, 3, 4, {0, 12, 20, 32}},
                                          {9, 4, 8, {0, 8}},
                                          {129, 1, 8, {0, 128}}}) {
    SCOPED_TRACE(testing::Message() << c.resolution << " samples, " << c.perSide << " a side");
    const auto patches = host::TerrainPatches(c.resolution, c.perSide, c.alignment);
    const size_t n = c.cuts.size() - 1;
    ASSERT_EQ(patches.size(), n * n);
    for (size_t k = 0; k < patches.size(); ++k) {
      const size_t x = k % n, z = k / n;
      EXPECT_EQ(patches[k].firstX, c.cuts[x]);
      EXPECT_EQ(patches[k].lastX, c.cuts[x + 1]);
      EXPECT_EQ(patches[k].firstZ, c.cuts[z]);
      EXPECT_EQ(patches[k].lastZ, c.cuts[z + 1]);
    }
  }
}

// The patches of a tile draw the tile's own triangles, no more and no fewer, with the normals
// the whole tile has at each point (read across the patch borders, not from the patch alone).
TEST(TerrainMesh, PatchesDrawTheTileExactlyAtEveryLevel) {
  const TerrainData tile = MakeTile(0.0f);
  const auto key = [](const Vec3& p) { return std::make_tuple(std::lround(p.x * 100), std::lround(p.y * 100), std::lround(p.z * 100)); };
  for (int step : {1, 2, 4}) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const auto whole = host::BuildTerrainMesh(tile, {}, step, 0.0f);
    std::map<std::tuple<long, long, long>, Vec3> normals;
    std::multiset<std::vector<std::tuple<long, long, long>>> triangles;
    for (size_t i = 0; i < whole->positions.size(); ++i) normals[key(whole->positions[i])] = whole->normals[i];
    for (size_t t = 0; t < whole->indices.size(); t += 3) {
      triangles.insert({key(whole->positions[whole->indices[t]]), key(whole->positions[whole->indices[t + 1]]),
                        key(whole->positions[whole->indices[t + 2]])});
    }
    size_t drawn = 0;
    for (const auto& range : host::TerrainPatches(kResolution, 2, 4)) {
      const auto patch = host::BuildTerrainMesh(tile, {}, step, 0.0f, range);
      for (size_t i = 0; i < patch->positions.size(); ++i) {
        const auto found = normals.find(key(patch->positions[i]));
        ASSERT_NE(found, normals.end());
        EXPECT_NEAR(glm::length(found->second - patch->normals[i]), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(patch->uvs[i] - whole->uvs[static_cast<size_t>(VertexAt(*whole, patch->positions[i]))]), 0.0f, 1e-6f);
      }
      for (size_t t = 0; t < patch->indices.size(); t += 3, ++drawn) {
        const auto found = triangles.find({key(patch->positions[patch->indices[t]]), key(patch->positions[patch->indices[t + 1]]),
                                           key(patch->positions[patch->indices[t + 2]])});
        ASSERT_NE(found, triangles.end()) << "a triangle the whole tile does not have";
        triangles.erase(found);
      }
    }
    EXPECT_EQ(drawn, whole->triangleCount());
    EXPECT_TRUE(triangles.empty());
  }
}

// A patch's skirt runs round the patch, not the tile: the border between two patches drawn at
// different levels is covered from both sides.
TEST(TerrainMesh, APatchHangsItsSkirtRoundItself) {
  const TerrainData tile = MakeTile(0.0f);
  const host::TerrainSampleRange range{16, 0, 32, 16};
  const auto bare = host::BuildTerrainMesh(tile, {}, 4, 0.0f, range);
  const auto skirted = host::BuildTerrainMesh(tile, {}, 4, 3.0f, range);
  EXPECT_EQ(skirted->triangleCount(), bare->triangleCount() + 2 * 4 * 4);
  const float spacing = kWidth / (kResolution - 1);
  EXPECT_NEAR(skirted->bounds().min.x, 16 * spacing, 1e-4f);
  EXPECT_NEAR(skirted->bounds().max.z, 16 * spacing, 1e-4f);
  const Vec3 centre = (bare->bounds().min + bare->bounds().max) * 0.5f;
  ExpectSkirtFacesOutwards(*bare, *skirted, centre);
}

}  // namespace

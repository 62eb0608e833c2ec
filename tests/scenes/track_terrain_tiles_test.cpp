// Cutting the whole-world height grid into tiles, and reading heights back from the tiles.
#include <gtest/gtest.h>

#include "scenes/track/terrain_heights.h"

namespace {

// Two by two tiles of 5 x 5 samples, 40 m wide: a world of 9 x 9 samples, 10 m apart.
class TerrainTilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    terrain_.tiles = 2;
    terrain_.tileSize = 40.0f;
    terrain_.resolution = 5;
    terrain_.origin = {-40.0f, -40.0f};
    for (int iz = 0; iz < 9; ++iz) {
      for (int ix = 0; ix < 9; ++ix) grid_.At(ix, iz) = static_cast<float>(ix) + 100.0f * static_cast<float>(iz);
    }
  }

  scenes::TerrainConfig terrain_;
  scenes::HeightGrid grid_{9, 10.0f, {-40.0f, -40.0f}};
};

TEST_F(TerrainTilesTest, TilesTakeTheirSamplesRowByRowFromTheTop) {
  const scenes::TerrainHeights tiles = scenes::SplitIntoTiles(grid_, terrain_);

  ASSERT_EQ(tiles.tiles.size(), 4u);
  const scenes::TerrainTile& topRight = tiles.Tile(0, 1);
  EXPECT_EQ(topRight.origin, host::Vec3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(topRight.heights.front(), grid_.At(4, 4));  // its -x, -z corner
  EXPECT_EQ(topRight.heights[1], grid_.At(5, 4));       // x runs fastest
  EXPECT_EQ(topRight.heights[5], grid_.At(4, 5));       // then z
  const scenes::TerrainTile& bottomLeft = tiles.Tile(1, 0);
  EXPECT_EQ(bottomLeft.origin, host::Vec3(-40.0f, 0.0f, -40.0f));
  EXPECT_EQ(bottomLeft.heights.back(), grid_.At(4, 4));  // the corner all four tiles share
  EXPECT_EQ(tiles.minHeight, 0.0f);
  EXPECT_EQ(tiles.maxHeight, 808.0f);
}

TEST_F(TerrainTilesTest, HeightAtReadsSamplesAndInterpolatesOverTheCellsTriangles) {
  grid_.At(6, 6) = 1000.0f;  // a spike: shows which triangle a point falls in
  const scenes::TerrainHeights tiles = scenes::SplitIntoTiles(grid_, terrain_);

  struct Case {
    float x, z, height;
  };
  const Case cases[] = {
      {-40.0f, -40.0f, 0.0f},     // the world's corner sample
      {10.0f, 20.0f, 605.0f},     // a sample inside the top-right tile
      {0.0f, 0.0f, 404.0f},       // the shared corner
      {5.0f, 15.0f, 554.5f},      // the middle of a plain cell
      // The cell whose +x, +z corner is the spike: short of the diagonal the surface does not see
      // it, past the diagonal it rises towards it.
      {14.0f, 14.0f, 505.0f + 0.4f * 1.0f + 0.4f * 100.0f},
      {16.0f, 16.0f, 1000.0f + 0.4f * (605.0f - 1000.0f) + 0.4f * (506.0f - 1000.0f)},
  };
  for (const Case& c : cases) EXPECT_NEAR(tiles.HeightAt(c.x, c.z), c.height, 1e-2f) << c.x << ", " << c.z;
}

}  // namespace

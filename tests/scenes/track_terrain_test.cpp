// The Level1 ground: tiles that join without seams and a road carved flat into rolling hills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "level1_layout_suite.h"
#include "scenes/track/track_layout.h"

namespace {

using host::Vec3;

// Layout() comes from the suite, and the tests only read from it.
class Level1TerrainTest : public scenes_test::Level1LayoutSuite {
 protected:
  static const scenes::TerrainHeights& Terrain() { return Layout().terrain; }
  static float Ground(const Vec3& p) { return Terrain().HeightAt(p.x, p.z); }
};

// The tiles are 250 m wide and make up the square kilometre together.
TEST_F(Level1TerrainTest, SixteenTilesOfOneKilometreSquareInStitchingOrder) {
  ASSERT_EQ(Terrain().tiles.size(), 16u);
  EXPECT_EQ(Terrain().tileSize, 250.0f);
  EXPECT_EQ(Terrain().resolution, 129);
  for (size_t k = 0; k < Terrain().tiles.size(); ++k) {
    const scenes::TerrainTile& tile = Terrain().tiles[k];
    SCOPED_TRACE(testing::Message() << "tile " << k);
    // Tiles are stored row by row. Tile 6 is row 1, column 2, and its origin, the corner with the
    // lowest x and z, is at (0, 0).
    EXPECT_EQ(tile.row, static_cast<int>(k) / 4);
    EXPECT_EQ(tile.column, static_cast<int>(k) % 4);
    EXPECT_EQ(tile.heights.size(), 129u * 129u);
    // Row 0 is the +z side, column 0 the -x side.
    EXPECT_FLOAT_EQ(tile.origin.x, -500.0f + 250.0f * static_cast<float>(tile.column));
    EXPECT_FLOAT_EQ(tile.origin.z, 250.0f - 250.0f * static_cast<float>(tile.row));
  }
}

TEST_F(Level1TerrainTest, NeighbouringTilesShareIdenticalEdgeSamples) {
  const int n = Terrain().resolution;
  // Heights are stored in rows along x, with iz = 0 on the tile's -z edge. Tile rows run the other
  // way, towards -z.
  auto at = [n](const scenes::TerrainTile& t, int ix, int iz) { return t.heights[static_cast<size_t>(iz) * n + ix]; };
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const scenes::TerrainTile& tile = Terrain().Tile(row, column);
      for (int k = 0; k < n; ++k) {
        if (column < 3) {
          // Compared exactly, since even a tiny difference would open a crack between the tiles.
          // Looking only towards +x and -z visits each shared edge once.
          ASSERT_EQ(at(tile, n - 1, k), at(Terrain().Tile(row, column + 1), 0, k)) << row << "," << column;
        }
        // The tile below (towards -z) meets this one along this tile's -z edge.
        if (row < 3) {
          ASSERT_EQ(at(tile, k, 0), at(Terrain().Tile(row + 1, column), k, n - 1)) << row << "," << column;
        }
      }
    }
  }
}

TEST_F(Level1TerrainTest, HeightRangeCoversEverySample) {
  // Both start beyond any real height, so the first sample replaces them.
  float lo = 1e9f, hi = -1e9f;
  for (const auto& tile : Terrain().tiles) {
    for (float h : tile.heights) {
      lo = std::min(lo, h);
      hi = std::max(hi, h);
    }
  }
  EXPECT_EQ(Terrain().minHeight, lo);
  EXPECT_EQ(Terrain().maxHeight, hi);
  EXPECT_GT(hi - lo, 15.0f);  // hills, not a plain
}

TEST_F(Level1TerrainTest, RoadIsFlatAcrossItsFullWidth) {
  const float half = 0.5f * Layout().config.road.width;
  for (const scenes::CentrelineSample& s : Layout().centreline.samples()) {
    float lo = 1e9f, hi = -1e9f;
    // Five probes, at -6, -3, 0, 3 and 6 m for the 12 m road. The steps are halves of the half
    // width and add up without rounding, so the far edge is always included.
    for (float lateral = -half; lateral <= half; lateral += half / 2.0f) {
      const float h = Ground(s.position + s.right * lateral);
      lo = std::min(lo, h);
      hi = std::max(hi, h);
    }
    ASSERT_LT(hi - lo, 0.05f) << "at " << s.distance << " m";
  }
}

TEST_F(Level1TerrainTest, RoadSurfaceIsAtTheCentrelineHeight) {
  for (const scenes::CentrelineSample& s : Layout().centreline.samples()) {
    // The carved ground is a grid of samples almost 2 m apart, so it can only follow the
    // centreline closely, not exactly.
    ASSERT_NEAR(Ground(s.position), s.position.y, 0.05f) << "at " << s.distance << " m";
  }
}

TEST_F(Level1TerrainTest, GradeAlongTheRoadStaysClimbable) {
  constexpr float kLimit = 0.12f;  // steepest a quad bike takes at racing speed
  constexpr float kBase = 5.0f;
  const scenes::Centreline& line = Layout().centreline;
  for (float d = 0.0f; d < line.length(); d += 1.0f) {
    // Measured on the finished ground rather than the planned profile. 0.12 over 5 m allows a rise
    // of 0.6 m. Near the end of the lap d + kBase passes the length, and At wraps it round to the
    // start.
    const float rise = Ground(line.At(d + kBase).position) - Ground(line.At(d).position);
    ASSERT_LE(std::fabs(rise) / kBase, kLimit) << "at " << d << " m";
  }
}

TEST_F(Level1TerrainTest, NoCliffsAnywhere) {
  // Shoulders blend road and hills at most about 1.5 x the bank slope, on top of the hills' own.
  const int n = Terrain().resolution;
  const float spacing = Terrain().spacing();
  float steepest = 0.0f;
  for (const auto& tile : Terrain().tiles) {
    // Stops one short in both directions because each sample is compared with its next neighbour
    // in x and z. Slopes along an inner edge are still measured, by the neighbouring tile that
    // shares those samples.
    for (int iz = 0; iz + 1 < n; ++iz) {
      for (int ix = 0; ix + 1 < n; ++ix) {
        const float h = tile.heights[static_cast<size_t>(iz) * n + ix];
        steepest = std::max(steepest, std::fabs(tile.heights[static_cast<size_t>(iz) * n + ix + 1] - h) / spacing);
        steepest = std::max(steepest, std::fabs(tile.heights[static_cast<size_t>(iz + 1) * n + ix] - h) / spacing);
      }
    }
  }
  // With samples 250 / 128 = 1.95 m apart, this limits the step between neighbours to about 1.56
  // m.
  EXPECT_LT(steepest, 0.8f);
}

TEST_F(Level1TerrainTest, ShoulderMeetsTheRoadEdgeWithoutAStep) {
  // Just past the edge, the ground is still within a few centimetres of the road.
  const float half = 0.5f * Layout().config.road.width;
  for (const scenes::CentrelineSample& s : Layout().centreline.samples()) {
    for (float side : {-1.0f, 1.0f}) {
      // 6.5 m from the centre is still on the flat strip, which reaches one cell diagonal past the
      // road's edge: 6 + 1.95 x 1.41, or about 8.8 m. Without that margin, grid cells crossing the
      // edge would already slope here.
      const float outside = Ground(s.position + s.right * (side * (half + 0.5f)));
      ASSERT_NEAR(outside, s.position.y, 0.05f) << "at " << s.distance << " m";
    }
  }
}

}  // namespace

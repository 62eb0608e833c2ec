/*
 * Checks a component that links the terrain tiles directly below its object into a square grid and
 * sets their base-map distance. Build creates the parent, its tiles and one deeper tile that must
 * stay out, then runs a single frame, in which the linking takes place. Tests afterwards read the
 * neighbours, flush counts and distances of each tile. Tiles are numbered in child order, row by
 * row from the top left.
 */
#include "presentation/terrain_neighbors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "described_fields.h"
#include "host/physics/terrain.h"
#include "support/test_engine.h"

namespace presentation {
namespace {

using host::Terrain;

// Tests fill this with designated initialisers, which have to follow the order of declaration
// here.
struct GroundOptions {
  int tiles = 4;
  float width = 250.0f;
  bool setMapDistance = true;
  int terrainNoAtStart = 0;
  bool tileOnParent = false;
  int hiddenTile = -1;  // index of a child tile that starts inactive
};

// The rule gives four tile widths, 1000 for a width of 250 and 2000 for 500, so this value still
// being there means that nobody wrote to the tile.
constexpr float kUntouched = 1234.0f;  // a base-map distance no rule produces

class TerrainNeighborsTest : public ::testing::Test {
 protected:
  // A parent "Ground" with the stitcher and `tiles` child tiles, as the level editor lays them out.
  void Build(const GroundOptions& options) {
    engine_.Load("Level1", [&](host::Scene& scene) {
      host::SceneObject& ground = scene.CreateObject("Ground");
      stitcher_ = &ground.AddComponent<TerrainNeighbors>();
      stitcher_->setMapDistance = options.setMapDistance;
      // Set before the first frame because the component adds the tiles it counts to this value
      // instead of starting from 0.
      stitcher_->terrainNo = options.terrainNoAtStart;
      if (options.tileOnParent) own_ = &AddTile(ground, options.width);
      for (int k = 0; k < options.tiles; ++k) {
        host::SceneObject& child = scene.CreateObject("Tile " + std::to_string(k), &ground.transform());
        tiles_.push_back(&AddTile(child, options.width));
        if (k == options.hiddenTile) child.SetActive(false);
      }
      // A tile under a tile is not part of the grid.
      host::Transform* lastChild = ground.transform().GetChild(ground.transform().childCount() - 1);
      // Hangs below the last child, so Build needs at least one tile; with none the child index
      // would be -1.
      nested_ = &AddTile(scene.CreateObject("Nested", lastChild), options.width);
    });
    // Links, flushes and distances all come from this one frame, so options have no effect on them
    // if changed later.
    engine_.Frames(1);
  }

  static Terrain& AddTile(host::SceneObject& object, float width) {
    Terrain& tile = object.AddComponent<Terrain>();
    tile.terrainData().SetSize({width, 60.0f, width});
    tile.basemapDistance = kUntouched;
    return tile;
  }

  // The order left, top, right, bottom is what the braced lists in the tests rely on.
  struct Links {
    Terrain *left, *top, *right, *bottom;
  };
  void ExpectLinks(int k, Links expected) const {
    SCOPED_TRACE(testing::Message() << "tile " << k);
    EXPECT_EQ(tiles_[k]->leftNeighbor(), expected.left);
    EXPECT_EQ(tiles_[k]->topNeighbor(), expected.top);
    EXPECT_EQ(tiles_[k]->rightNeighbor(), expected.right);
    EXPECT_EQ(tiles_[k]->bottomNeighbor(), expected.bottom);
  }
  Terrain* T(int k) const { return tiles_[k]; }

  testing_support::TestEngine engine_;
  TerrainNeighbors* stitcher_ = nullptr;
  std::vector<Terrain*> tiles_;
  Terrain* own_ = nullptr;
  Terrain* nested_ = nullptr;
};

TEST_F(TerrainNeighborsTest, FourTilesFormATwoByTwoGrid) {
  Build({.tiles = 4});

  EXPECT_EQ(stitcher_->terrainNo, 4);
  // With a side of 2, left and right are one index away and top and bottom two. Tile 0 is the top
  // left corner and has only tile 1 to its right and tile 2 below.
  ExpectLinks(0, {nullptr, nullptr, T(1), T(2)});
  ExpectLinks(1, {T(0), nullptr, nullptr, T(3)});
  ExpectLinks(2, {nullptr, T(0), T(3), nullptr});
  ExpectLinks(3, {T(2), T(1), nullptr, nullptr});
  for (Terrain* tile : tiles_) EXPECT_EQ(tile->flushCount(), 1u);
}

TEST_F(TerrainNeighborsTest, NineTilesFormAThreeByThreeGrid) {
  Build({.tiles = 9});

  ExpectLinks(4, {T(3), T(1), T(5), T(7)});
  ExpectLinks(0, {nullptr, nullptr, T(1), T(3)});
  ExpectLinks(8, {T(7), T(5), nullptr, nullptr});
  // Tile 3 follows tile 2 in number but starts the next row, so it is not a right neighbour.
  ExpectLinks(2, {T(1), nullptr, nullptr, T(5)});
  ExpectLinks(6, {nullptr, T(3), T(7), nullptr});
}

TEST_F(TerrainNeighborsTest, SixteenTilesOfTheLevelLinkRowByRow) {
  Build({.tiles = 16});

  // With a side of 4, tile 5 is in the second row and column: 5 - 4 = 1 is above it and 5 + 4 = 9
  // below.
  ExpectLinks(5, {T(4), T(1), T(6), T(9)});
  ExpectLinks(15, {T(14), T(11), nullptr, nullptr});
  for (Terrain* tile : tiles_) EXPECT_EQ(tile->flushCount(), 1u);
}

TEST_F(TerrainNeighborsTest, FewerThanFourTilesAreNotLinked) {
  Build({.tiles = 3});

  EXPECT_EQ(stitcher_->terrainNo, 3);
  for (int k = 0; k < 3; ++k) {
    ExpectLinks(k, {nullptr, nullptr, nullptr, nullptr});
    EXPECT_EQ(T(k)->flushCount(), 0u);
    // The distance does not depend on the grid: three tiles are too few to link, yet each gets 4
    // times 250.
    EXPECT_EQ(T(k)->basemapDistance, 1000.0f);
  }
}

TEST_F(TerrainNeighborsTest, BaseMapDistanceIsFourTileWidths) {
  Build({.tiles = 4, .width = 500.0f});

  for (Terrain* tile : tiles_) EXPECT_EQ(tile->basemapDistance, 2000.0f);
  // Only direct children are visited, so the tile below a tile keeps its marker value.
  EXPECT_EQ(nested_->basemapDistance, kUntouched);
}

TEST_F(TerrainNeighborsTest, WithoutSetMapDistanceChildTilesKeepTheirsButTheOwnTileIsSet) {
  Build({.tiles = 4, .width = 250.0f, .setMapDistance = false, .tileOnParent = true});

  for (Terrain* tile : tiles_) EXPECT_EQ(tile->basemapDistance, kUntouched);
  EXPECT_EQ(own_->basemapDistance, 1000.0f);
  ExpectLinks(0, {nullptr, nullptr, T(1), T(2)});  // linking does not depend on it
}

TEST_F(TerrainNeighborsTest, HiddenChildTilesCountAndLink) {
  Build({.tiles = 4, .hiddenTile = 3});

  EXPECT_EQ(stitcher_->terrainNo, 4);
  ExpectLinks(3, {T(2), T(1), nullptr, nullptr});
  EXPECT_EQ(T(3)->basemapDistance, 1000.0f);
}

TEST_F(TerrainNeighborsTest, CountingOnFromAnEditorValueStopsAtTheFirstMissingTile) {
  // 5 + 4 counted = 9: a 3 x 3 grid over only four tiles.
  Build({.tiles = 4, .terrainNoAtStart = 5});

  EXPECT_EQ(stitcher_->terrainNo, 9);
  ExpectLinks(0, {nullptr, nullptr, T(1), T(3)});           // made before the missing tile
  ExpectLinks(1, {nullptr, nullptr, nullptr, nullptr});     // needs tile 4 below it
  // Flushing comes after linking: tile 0 already has its links, yet it is not flushed once the
  // walk stops at tile 1.
  for (Terrain* tile : tiles_) EXPECT_EQ(tile->flushCount(), 0u);
}

TEST_F(TerrainNeighborsTest, DescribesItsFields) {
  Build({.tiles = 4});

  const nlohmann::json fields = presentation_test::DescribedFields(engine_.scene(), "Ground", "TerrainNeighbors");
  ASSERT_FALSE(fields.is_null());
  EXPECT_EQ(fields["setMapDistance"], true);
  EXPECT_EQ(fields["terrainNo"], 4);
}

// The side of the grid is the whole part of the square root of the count, which is 2 from five to
// eight tiles, so tiles from index 4 on are left over.
class TerrainNeighborsPartialGridTest : public TerrainNeighborsTest, public ::testing::WithParamInterface<int> {};

// Five to eight tiles: only the first four form the grid.
TEST_P(TerrainNeighborsPartialGridTest, OnlyTheFirstFourAreLinkedAllGetTheirBaseMapDistance) {
  Build({.tiles = GetParam()});

  EXPECT_EQ(stitcher_->terrainNo, GetParam());
  ExpectLinks(0, {nullptr, nullptr, T(1), T(2)});
  ExpectLinks(3, {T(2), T(1), nullptr, nullptr});
  for (int k = 0; k < GetParam(); ++k) {
    SCOPED_TRACE(testing::Message() << "tile " << k);
    EXPECT_EQ(T(k)->flushCount(), k < 4 ? 1u : 0u);
    // Holds for the left-over tiles too, since the distance goes to each child tile, linked or
    // not.
    EXPECT_EQ(T(k)->basemapDistance, 1000.0f);
    if (k >= 4) {
      ExpectLinks(k, {nullptr, nullptr, nullptr, nullptr});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FiveToEight, TerrainNeighborsPartialGridTest, ::testing::Values(5, 6, 7, 8));

}  // namespace
}  // namespace presentation

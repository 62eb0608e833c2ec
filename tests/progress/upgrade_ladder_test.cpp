/*
 * Checks the upgrade tables: which value each level of an upgrade gives, where each ladder ends,
 * which stored key holds a vehicle's level, and what the next level costs. One parameterised test
 * reads all three ladders at the same level, so each row shows side by side what a level is worth.
 * The functions are called directly, with no engine or store.
 */
#include "progress/upgrade_ladder.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace progress {
namespace {

struct LevelRow {
  int level;
  // Empty means that the ladder has no value at this level. The order has to match the braces in
  // the rows below.
  std::optional<float> topSpeed, torque, steerHelper;
};

void PrintTo(const LevelRow& row, std::ostream* os) { *os << "level " << row.level; }

class UpgradeTableTest : public ::testing::TestWithParam<LevelRow> {};

TEST_P(UpgradeTableTest, EachLevelGivesItsTunables) {
  const LevelRow& row = GetParam();
  EXPECT_EQ(LadderOf(Upgrade::TopSpeed).ValueAt(row.level), row.topSpeed);
  EXPECT_EQ(LadderOf(Upgrade::Engine).ValueAt(row.level), row.torque);
  EXPECT_EQ(LadderOf(Upgrade::Handling).ValueAt(row.level), row.steerHelper);
}

// Levels -1 and 6 lie just outside the longest ladders and must give no value, not the nearest
// one. Handling ends at 3, so its column is already empty at 4 and 5.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeTableTest,
                         ::testing::Values(LevelRow{-1, std::nullopt, std::nullopt, std::nullopt},
                                           LevelRow{0, 182.5f, 2500.0f, 0.66f},
                                           LevelRow{1, 195.0f, 2600.0f, 0.77f},
                                           LevelRow{2, 210.0f, 2700.0f, 0.88f},
                                           LevelRow{3, 225.0f, 2800.0f, 0.99f},
                                           LevelRow{4, 240.0f, 2900.0f, std::nullopt},
                                           LevelRow{5, 260.0f, 3000.0f, std::nullopt},
                                           LevelRow{6, std::nullopt, std::nullopt, std::nullopt}));

TEST(UpgradeLadderTest, TheLaddersGoToFiveFiveAndThreeUnderTheVehiclesKeys) {
  EXPECT_EQ(LadderOf(Upgrade::Engine).topLevel(), 5);
  EXPECT_EQ(LadderOf(Upgrade::TopSpeed).topLevel(), 5);
  EXPECT_EQ(LadderOf(Upgrade::Handling).topLevel(), 3);
  // levelKey is a pointer to a member, so one ladder serves both vehicles: applied to a vehicle's
  // key set, it picks that vehicle's key for the upgrade.
  EXPECT_EQ(kVehicle2Keys.*LadderOf(Upgrade::Engine).levelKey, kEngineUgradecar2);
  EXPECT_EQ(kVehicle1Keys.*LadderOf(Upgrade::TopSpeed).levelKey, kTopSpeedUgradecar1);
  EXPECT_EQ(kVehicle1Keys.*LadderOf(Upgrade::Handling).levelKey, kHandlingUgradecar1);
}

TEST(UpgradeLadderTest, PriceIsAHundredTimesTheNextLevel) {
  struct Case {
    int level, top, price;
  };
  const Case cases[] = {{0, 5, 100}, {1, 5, 200}, {4, 5, 500}, {5, 5, 0}, {7, 5, 0},
                        {-1, 5, 0},  {0, 3, 100}, {2, 3, 300}, {3, 3, 0}};
  for (const Case& c : cases) {
    // Level 4 of 5 costs (4 + 1) times 100 = 500. At the top, above it or below level 0 there is
    // nothing to buy, and the price is 0.
    EXPECT_EQ(PriceOfNextLevel(c.level, c.top), c.price) << c.level << " of " << c.top;
  }
}

}  // namespace
}  // namespace progress

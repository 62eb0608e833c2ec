/*
 * Checks how PositionRanking orders the player and four opponents, what it writes to the five
 * labels, and which opponents get a rubber band torque. Distances rank ascending in a simple race,
 * and checkpoint scores rank descending otherwise. Rank() both returns the standings and updates
 * the label texts and colours, so the tests compare the two.
 */
#include "race/position_ranking.h"

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "support/test_engine.h"

namespace race {
namespace {

constexpr host::Color kWhite = host::colors::kWhite;

class PositionRankingTest : public ::testing::Test {
 protected:
  PositionRankingTest() {
    for (size_t slot = 0; slot < labels.size(); ++slot) {
      labels[slot] = &scene.CreateObject("Position" + std::to_string(slot)).AddComponent<host::Text>();
      // A leftover text makes a slot that was blanked differ from one that was not written.
      labels[slot]->text = "stale";
    }
  }
  std::string Text(int slot) const { return labels[static_cast<size_t>(slot)]->text; }
  bool IsWhite(int slot) const {
    const host::Color& c = labels[static_cast<size_t>(slot)]->color;
    return c.r == kWhite.r && c.g == kWhite.g && c.b == kWhite.b && c.a == kWhite.a;
  }
  static RankingInput Race() {
    RankingInput input;
    input.simpleRace = true;
    input.playerName = "Rider";
    input.playerDistance = 30.0f;
    // Index order is Johnethan, Micheal, Adam, Alex.
    input.opponentDistances = {50.0f, 10.0f, 30.0f, 70.0f};  // Micheal leads; Adam ties the player
    return input;
  }

  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("Ranking");
  PositionRanking::Labels labels;
};

TEST_F(PositionRankingTest, RaceRanksNearestFirstAndBandsEveryOpponentByPlace) {
  const Ranking ranking = PositionRanking(labels).Rank(Race());

  const StandingNames order{"Micheal", "Rider", "Adam", "Johnethan", "Alex"};
  EXPECT_EQ(ranking.names, order) << "a tie keeps the player ahead";
  EXPECT_EQ(ranking.values, (StandingValues{10.0f, 30.0f, 30.0f, 50.0f, 70.0f}));
  for (int slot = 0; slot < kStandingSlots; ++slot) {
    EXPECT_EQ(Text(slot), order[static_cast<size_t>(slot)]);
    EXPECT_EQ(IsWhite(slot), slot == 1) << "slot " << slot;
  }
  ASSERT_EQ(ranking.rubberBands.size(), 4u);
  // Opponent indices in order of standing: Micheal (1) in slot 0, Adam (2) in slot 2, Johnethan
  // (0) in slot 3, Alex (3) in slot 4. The torque follows the slot, not the index.
  const int opponentsBySlot[] = {1, 2, 0, 3};  // the player holds slot 1
  const int slots[] = {0, 2, 3, 4};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(ranking.rubberBands[k].opponent, opponentsBySlot[k]);
    EXPECT_EQ(ranking.rubberBands[k].torque, RubberBandTorque(slots[k]));
  }
}

TEST_F(PositionRankingTest, CheckpointRulesRankMostFirstAndLabelTheScores) {
  // `simpleRace` keeps its default, which selects the checkpoint rules. The player's 2 ties with
  // Adam's 2 and again comes first.
  RankingInput input;
  input.playerName = "Rider";
  input.playerScore = 2;
  input.opponentScores = {0, 3, 2, 1};
  const Ranking ranking = PositionRanking(labels).Rank(input);

  EXPECT_EQ(ranking.names, (StandingNames{"Micheal", "Rider", "Adam", "Alex", "Johnethan"}));
  EXPECT_EQ(ranking.values, (StandingValues{3.0f, 2.0f, 2.0f, 1.0f, 0.0f}));
  EXPECT_EQ(Text(0), "Micheal : 3");
  EXPECT_EQ(Text(1), "Rider : 2");
  EXPECT_EQ(Text(4), "Johnethan : 0");
  EXPECT_EQ(ranking.rubberBands.size(), 4u);
}

TEST_F(PositionRankingTest, FreeRideBlanksOpponentsAndLeavesTheirEnginesAlone) {
  // The ranking still places the player second, so the name stays in slot 1 and the other slots
  // are emptied rather than closed up.
  RankingInput input = Race();
  input.freeRide = true;
  const Ranking ranking = PositionRanking(labels).Rank(input);

  EXPECT_EQ(Text(1), "Rider");
  for (int slot : {0, 2, 3, 4}) EXPECT_EQ(Text(slot), "") << "slot " << slot;
  EXPECT_TRUE(ranking.rubberBands.empty());
}

TEST_F(PositionRankingTest, AStoredNameOfAnOpponentMakesBothSlotsThePlayers) {
  RankingInput input = Race();
  input.playerName = "Adam";
  const Ranking ranking = PositionRanking(labels).Rank(input);

  // Player and opponent tie at 30 under one name. The player's slots are recognised by name, so
  // both turn white and neither is banded, leaving three bands out of five slots.
  EXPECT_EQ(ranking.names, (StandingNames{"Micheal", "Adam", "Adam", "Johnethan", "Alex"}));
  EXPECT_TRUE(IsWhite(1));
  EXPECT_TRUE(IsWhite(2));
  ASSERT_EQ(ranking.rubberBands.size(), 3u);
  for (const RubberBand& band : ranking.rubberBands) EXPECT_NE(band.opponent, 2) << "Adam is not banded";
}

TEST_F(PositionRankingTest, UnsetLabelsStillRankAndBand) {
  // Value-initialised, so all label pointers are null; ranking must not depend on them.
  const PositionRanking::Labels none{};
  const Ranking ranking = PositionRanking(none).Rank(Race());
  EXPECT_EQ(ranking.names[0], "Micheal");
  EXPECT_EQ(ranking.rubberBands.size(), 4u);
}

}  // namespace
}  // namespace race

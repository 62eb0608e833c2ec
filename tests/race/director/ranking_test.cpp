// The ranking pass: standings by distance or by checkpoints with their fixed tie order, the
// position labels, and the rubber band on the opponents' engines.

#include "director_fixture.h"
#include "host/store/key_value_store.h"
#include "progress/keys.h"
#include "race/standings.h"

namespace director_tests {
namespace {

using race::checkpointDistance;
using Names = std::array<std::string, 5>;

// White marks a slot that shows the player's name and yellow the others. The tests compare colours
// for equality, so the yellow is written as exact fractions and not as rounded decimals.
const host::Color kWhite{1, 1, 1, 1};
const host::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

// The arguments follow the fixed standing order, player first. Call it after StartRace, since the
// scene start sets the scores back to zero.
void SetScores(int player, int johnethan, int micheal, int adam, int alex) {
  checkpointDistance::checkpointScorePlayer = player;
  checkpointDistance::checkpointScoreEnemy1 = johnethan;
  checkpointDistance::checkpointScoreEnemy2 = micheal;
  checkpointDistance::checkpointScoreEnemy3 = adam;
  checkpointDistance::checkpointScoreEnemy4 = alex;
}

TEST(StandingsTest, SortKeepsTheFixedOrderForTies) {
  struct Case {
    race::StandingValues values;
    race::StandingOrder order;
    Names expected;
  };
  // In the first row Johnethan and Adam share the value 1 and keep their fixed order ahead of
  // Player with 3. In the fourth, Player and Adam share 2 and lead, and the three with 1 follow in
  // fixed order.
  const Case cases[] = {
      {{3, 1, 4, 1, 5}, race::StandingOrder::NearestFirst, {"Johnethan", "Adam", "Player", "Micheal", "Alex"}},
      {{5, 4, 3, 2, 1}, race::StandingOrder::NearestFirst, {"Alex", "Adam", "Micheal", "Johnethan", "Player"}},
      {{7, 7, 7, 7, 7}, race::StandingOrder::NearestFirst, {"Player", "Johnethan", "Micheal", "Adam", "Alex"}},
      {{2, 1, 1, 2, 1}, race::StandingOrder::MostFirst, {"Player", "Adam", "Johnethan", "Micheal", "Alex"}},
      {{0, 0, 0, 0, 3}, race::StandingOrder::MostFirst, {"Alex", "Player", "Johnethan", "Micheal", "Adam"}},
  };
  for (const Case& c : cases) {
    // SortStandings reorders values and names in place, so it gets a copy and the table row stays
    // as written.
    race::StandingValues values = c.values;
    race::StandingNames names = race::FixedStandingOrder("Player");
    race::SortStandings(values, names, c.order);
    EXPECT_EQ(names, c.expected);
    // The names alone would not show that the values moved with them, so neighbouring values are
    // compared too. Equal neighbours are allowed, as ties are part of the table.
    for (size_t j = 0; j + 1 < values.size(); ++j) {
      EXPECT_TRUE(c.order == race::StandingOrder::NearestFirst ? values[j] <= values[j + 1]
                                                              : values[j] >= values[j + 1]);
    }
  }
}

TEST(StandingsTest, RubberBandSlowsTheLeaderAndStrengthensTheTail) {
  // Indexed by slot, leader first. Slot 1 gets 2700, the same figure the resets restore.
  const float expected[] = {2300, 2700, 3000, 4000, 5000};
  for (int slot = 0; slot < 5; ++slot) EXPECT_FLOAT_EQ(race::RubberBandTorque(slot), expected[slot]) << slot;
}

TEST_F(DirectorTest, RaceModeRanksByDistanceAndGivesEachOpponentItsPlacesTorque) {
  StartRace(Rules::Race);
  // Sorted, these distances are 20 for Micheal, 60 for Adam, 75 for the player, 90 for Johnethan
  // and 110 for Alex, which is the order expected below.
  PlaceField(75.0f, {90.0f, 20.0f, 60.0f, 110.0f});
  RunUntil(1.05);  // the first pass comes one second after the start
  EXPECT_EQ(director->Names, (Names{"Micheal", "Adam", "Player", "Johnethan", "Alex"}));
  EXPECT_EQ(LabelTexts(), (Names{"Micheal", "Adam", "Player", "Johnethan", "Alex"}));
  // DisCompare holds the sorted distances, so its first entry is the leader's, while enemydistace
  // keeps the opponents' own order and its last entry is Alex's.
  EXPECT_FLOAT_EQ(director->DisCompare[0], 20.0f);
  EXPECT_FLOAT_EQ(director->enemydistace[3], 110.0f);
  EXPECT_FLOAT_EQ(Torque(1), 2300.0f);  // Micheal leads
  EXPECT_FLOAT_EQ(Torque(2), 2700.0f);
  // Johnethan is in slot 3 and gets 4000. The 3000 of slot 2 appears on no opponent, because the
  // player holds that place.
  EXPECT_FLOAT_EQ(Torque(0), 4000.0f);
  EXPECT_FLOAT_EQ(Torque(3), 5000.0f);  // Alex is last
  EXPECT_EQ(director->positionDisText[2]->color, kWhite);
  for (size_t slot : {0u, 1u, 3u, 4u}) EXPECT_EQ(director->positionDisText[slot]->color, kYellow) << slot;
}

TEST_F(DirectorTest, PassesRepeatEveryTwoSecondsAndTheResetsRestoreTheNeutralTorque) {
  StartRace(Rules::Race);
  RunUntil(1.05);
  EXPECT_FLOAT_EQ(Torque(3), 5000.0f);
  EXPECT_TRUE(director->IsInvoking("PositionCheck"));
  EXPECT_TRUE(director->IsInvoking("enemy4TopSpeed"));
  // The resets are called by hand instead of waiting for their timers. Alex goes from 5000 and
  // Johnethan from 2700 to the neutral 2700.
  director->enemy4TopSpeed();
  director->enemy1TopSpeed();
  EXPECT_FLOAT_EQ(Torque(3), 2700.0f);
  EXPECT_FLOAT_EQ(Torque(0), 2700.0f);

  PlaceField(75.0f, {10.0f, 20.0f, 30.0f, 40.0f});  // the player drops to last
  // The second pass is due at 3 seconds. Johnethan, now 10 metres from the checkpoint, leads it
  // and drops to the leader's 2300.
  RunUntil(3.1);
  EXPECT_EQ(director->Names[4], "Player");
  EXPECT_FLOAT_EQ(Torque(0), 2300.0f);
}

TEST_F(DirectorTest, CheckpointModeStartsInTheFixedOrder) {
  StartRace(Rules::Checkpoint);
  RunUntil(1.05);
  // All scores are zero, so the whole list is one tie and shows the fixed order, each label
  // carrying its score.
  EXPECT_EQ(LabelTexts(), (Names{"Player : 0", "Johnethan : 0", "Micheal : 0", "Adam : 0", "Alex : 0"}));
}

TEST_F(DirectorTest, CheckpointModeTiesKeepThePlayerFirstThenTheFixedOrder) {
  StartRace(Rules::Checkpoint);
  // Adam's 2 equals the player's, so he takes slot 1 behind the player; the three with 1 fill
  // slots 2 to 4 in fixed order, which leaves Alex last with 5000.
  SetScores(2, 1, 1, 2, 1);
  RunUntil(1.05);
  EXPECT_EQ(LabelTexts(), (Names{"Player : 2", "Adam : 2", "Johnethan : 1", "Micheal : 1", "Alex : 1"}));
  EXPECT_FLOAT_EQ(Torque(2), 2700.0f);  // Adam in slot 1
  EXPECT_FLOAT_EQ(Torque(3), 5000.0f);
}

TEST_F(DirectorTest, CheckpointModeUsesTheStoredName) {
  store().SetString(progress::kName, "Rosa");
  StartRace(Rules::Checkpoint);
  // Micheal's 3 beats the player's 1, so the stored name must appear in slot 1, where it cannot be
  // mistaken for a default first place.
  SetScores(1, 0, 3, 0, 0);
  RunUntil(1.05);
  EXPECT_EQ(LabelTexts()[0], "Micheal : 3");
  EXPECT_EQ(LabelTexts()[1], "Rosa : 1");
}

TEST_F(DirectorTest, FreeRideLeavesOpponentLabelsEmptyAndTorquesUntouched) {
  StartRace(Rules::Race, /*freeRide=*/true);
  // The distances are those of the race mode test, so the player again ranks third and the one
  // filled label is in slot 2.
  PlaceField(75.0f, {90.0f, 20.0f, 60.0f, 110.0f});
  // Text is put in first so that an empty label proves the pass cleared it, and was not merely
  // empty from the start.
  for (const auto& label : director->positionDisText) label->text = "stale";
  RunUntil(1.05);
  EXPECT_EQ(LabelTexts(), (Names{"", "", "Player", "", ""}));
  EXPECT_EQ(director->positionDisText[2]->color, kWhite);
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(Torque(k), 2700.0f) << k;
  // No torque was handed out, so no reset may be waiting either.
  EXPECT_FALSE(director->IsInvoking("enemy1TopSpeed"));
}

TEST_F(DirectorTest, APlayerNamedAlexIsWhiteInTwoSlotsAndTheOpponentAlexGetsNoTorque) {
  store().SetString(progress::kName, "Alex");
  StartRace(Rules::Race);
  // Neither the rubber band nor a reset uses 1234, so finding it afterwards shows that nothing
  // wrote to this engine.
  opponents[3]->GetComponent<vehicle::CarController>()->m_FullTorqueOverAllWheels = 1234.0f;
  RunUntil(1.05);
  int white = 0;
  for (size_t slot = 0; slot < 5; ++slot) {
    // The player leads from slot 0 and the opponent Alex is last in slot 4, so two slots carry the
    // name and both are treated as the player's.
    if (director->Names[slot] != "Alex") continue;
    EXPECT_EQ(director->positionDisText[slot]->color, kWhite);
    EXPECT_EQ(director->positionDisText[slot]->text, "Alex");
    ++white;
  }
  EXPECT_EQ(white, 2);
  EXPECT_FLOAT_EQ(Torque(3), 1234.0f);
  EXPECT_FALSE(director->IsInvoking("enemy4TopSpeed"));
}

TEST_F(DirectorTest, APassAfterACheckpointWasTakenOnlyCatchesUp) {
  StartRace(Rules::Race);
  // Stops short of the first pass at one second, so the labels have not been ranked when the pass
  // is called by hand.
  RunUntil(0.9);
  // An index ahead of check is how the director recognises a newly taken checkpoint. Both are set
  // here to create that state between two frames.
  checkpointDistance::i = 1;
  director->check = 0;
  for (const auto& label : director->positionDisText) label->text = "before";
  director->PositionCheck();  // the frame step has not seen the new index yet
  EXPECT_EQ(director->check, 1);
  EXPECT_TRUE(gates[1]->activeSelf());
  EXPECT_EQ(LabelTexts()[0], "before");  // no ranking this time
  // A pass must still be pending, or the ranking would end with this checkpoint.
  EXPECT_TRUE(director->IsInvoking("PositionCheck"));
}

}  // namespace
}  // namespace director_tests

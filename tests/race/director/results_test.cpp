// The end of a race: RaceOver's hand-over, the results pass with its panel and coin reward, and
// the race that ran past its last checkpoint.

#include "director_fixture.h"
#include "host/store/key_value_store.h"
#include "progress/keys.h"
#include "race/game_manager.h"
#include "race/race_reward.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace director_tests {
namespace {

using race::checkpointDistance;

// Adds the finish-line ending and a look at the stored coins to the director's race.
class ResultsTest : public DirectorTest {
 protected:
  // Ends the race as the finish line does.
  void Finish() {
    checkpointDistance::gameComplete = true;
    // The result objects are children of this panel and would not count as shown while it is
    // inactive.
    director->levelCompletePanel->SetActive(true);
  }
  // Ends it at `seconds` and waits for the pass due next, the results pass.
  void EndRaceAt(double seconds) {
    // The time is a point on the race clock, not a span from now.
    RunUntil(seconds);
    Finish();
    // Passes come two seconds apart, so this wait covers the next one wherever the race ended. An
    // end at 4.0 is settled by the pass at 5.
    RunUntil(seconds + 2.05);
  }
  // The default of 0 serves a store in which no coins have been saved yet.
  int Coins() { return store().GetInt(progress::kCoins, 0); }
};

TEST(RaceRewardTest, RewardAndPanelLines) {
  struct Case {
    bool won, freeRide;
    int checkpoints;
    int credited;
    const char* winLine;
  };
  // The credits fit a base of 1000 for a won race, 500 for a free-ride win and 100 for a loss,
  // plus 10 per checkpoint: 1000 + 3 * 10 = 1030, and 100 + 4 * 10 = 140. The win line shows 500
  // only for a win outside free ride.
  for (const Case& c : {Case{true, false, 3, 1030, "Game Win : 500"}, Case{false, false, 0, 100, "Game Win : 0"},
                        Case{true, true, 2, 520, "Game Win : 0"}, Case{false, true, 4, 140, "Game Win : 0"}}) {
    EXPECT_EQ(race::CoinsCredited(c.won, c.freeRide, c.checkpoints), c.credited);
    EXPECT_EQ(race::WinCashLine(c.won, c.freeRide), c.winLine);
  }
  EXPECT_EQ(race::GamePlayLine(), "Game Complete : 100");
  EXPECT_EQ(race::CheckPointCashLine(3), "Check Point Collected : 3*10");
  EXPECT_EQ(race::TotalCashLine(1030), "Total Cash : 1030");
}

TEST_F(ResultsTest, AWonRaceWithThreeCheckpointsCredits1030) {
  store().SetInt(progress::kCoins, 250);
  StartRace(Rules::Race);
  // At 10 metres the player is nearest and leads the passes at 1 and 3 seconds, which makes this a
  // win.
  PlaceField(10.0f, {60.0f, 70.0f, 80.0f, 90.0f});
  RunUntil(2.0);
  // Set after the race has started, since the scene start clears the scores.
  checkpointDistance::checkpointScorePlayer = 3;
  EndRaceAt(4.0);
  // The reward is added to the 250 coins already stored, while the panel shows the reward alone.
  EXPECT_EQ(Coins(), 250 + 1030);
  EXPECT_EQ(director->TotalCashText->text, "Total Cash : 1030");
  EXPECT_EQ(director->winCashText->text, "Game Win : 500");
  EXPECT_EQ(director->gamePlayText->text, "Game Complete : 100");
  EXPECT_EQ(director->checkPointCashText->text, "Check Point Collected : 3*10");
  for (const auto& line : {director->winCashText, director->gamePlayText, director->TotalCashText,
                           director->checkPointCashText}) {
    EXPECT_TRUE(LabelShown(line)) << line->gameObject().name();
  }
  EXPECT_TRUE(Shown(director->youWin));
  EXPECT_FALSE(Shown(director->youLose));
  EXPECT_TRUE(Shown(director->BG));
}

TEST_F(ResultsTest, ALostRaceWithNoCheckpointCredits100) {
  StartRace(Rules::Race);
  // At 95 metres the player is behind even the last opponent at 90, so every ranking pass before
  // the end puts him last.
  PlaceField(95.0f, {60.0f, 70.0f, 80.0f, 90.0f});
  EndRaceAt(4.0);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(director->TotalCashText->text, "Total Cash : 100");
  EXPECT_EQ(director->winCashText->text, "Game Win : 0");
  EXPECT_EQ(director->checkPointCashText->text, "Check Point Collected : 0*10");
  EXPECT_TRUE(Shown(director->youLose));
  EXPECT_FALSE(Shown(director->youWin));
}

TEST_F(ResultsTest, AFreeRideWinPays500AndTenPerCheckpoint) {
  StartRace(Rules::Race, /*freeRide=*/true);
  RunUntil(2.0);
  checkpointDistance::checkpointScorePlayer = 2;
  EndRaceAt(4.0);
  // 500 for the win plus 2 * 10. The player leads because the default field has him nearest.
  EXPECT_EQ(Coins(), 520);
  EXPECT_EQ(director->winCashText->text, "Game Win : 0");
  EXPECT_EQ(director->TotalCashText->text, "Total Cash : 520");
}

TEST_F(ResultsTest, TheResultsPassRunsOnceAndHidesTheDrivingHud) {
  StartRace(Rules::Race);
  EndRaceAt(4.0);
  const int credited = Coins();
  EXPECT_FALSE(director->IsInvoking("PositionCheck"));
  // Leaves room for about a dozen more passes at the usual interval, so a second payment would
  // show in the coins.
  RunUntil(30.0);
  EXPECT_EQ(Coins(), credited);
  // The arrow is not part of the HUD object, so hiding that parent would not be enough to pass
  // this list.
  for (const auto& hidden : {director->mobileControl, director->points, director->directionArrow, director->pause,
                             director->mobileController}) {
    EXPECT_FALSE(Shown(hidden)) << hidden->name();
  }
  for (const auto& hidden : {director->speedText, director->gearText, director->disText, director->timerText}) {
    EXPECT_FALSE(LabelShown(hidden)) << hidden->gameObject().name();
  }
  EXPECT_TRUE(Shown(director->restart));
  EXPECT_TRUE(Shown(director->exit));
}

TEST_F(ResultsTest, TheWinnerIsWhoLedTheLastRankingPass) {
  StartRace(Rules::Race);
  PlaceField(10.0f, {60.0f, 70.0f, 80.0f, 90.0f});
  RunUntil(3.1);  // passes at 1 and 3 put the player first
  // The results pass at 5 seconds takes the standing as it is; had it ranked again, the player
  // would be last and lose.
  PlaceField(95.0f, {60.0f, 70.0f, 80.0f, 90.0f});  // too late: no pass sees this
  Finish();
  RunUntil(5.1);
  EXPECT_TRUE(Shown(director->youWin));
}

TEST_F(ResultsTest, RaceOverHandsBothPlayerVehiclesToTheComputer) {
  StartRace(Rules::Race);
  for (host::SceneObject* vehicle : players) vehicle->GetComponent<vehicle::CarUserControl>()->SetEnabled(true);
  director->RaceOver();
  // Both vehicles are checked, the inactive one included, so the hand-over does not depend on
  // which was chosen.
  for (host::SceneObject* vehicle : players) {
    EXPECT_FALSE(vehicle->GetComponent<vehicle::CarUserControl>()->enabled()) << vehicle->name();
    EXPECT_TRUE(vehicle->GetComponent<vehicle::CarAIControl>()->enabled()) << vehicle->name();
    EXPECT_TRUE(vehicle->GetComponent<vehicle::WaypointProgressTracker>()->enabled()) << vehicle->name();
  }
  EXPECT_TRUE(checkpointDistance::gameComplete);
  // RaceOver leaves 2 here, whereas an end at the finish line leaves 0, as the interstitial test
  // shows.
  EXPECT_EQ(director->callOnce, 2);
  EXPECT_TRUE(Shown(director->levelCompletePanel));
  EXPECT_TRUE(Shown(director->restart));
  EXPECT_FALSE(Shown(director->BG));  // the background comes with the results
  EXPECT_FALSE(Shown(director->points));
  EXPECT_FALSE(LabelShown(director->disText));
}

TEST_F(ResultsTest, AFinishLineEndShowsNoInterstitial) {
  StartRace(Rules::Race);
  EndRaceAt(4.0);
  // Runs well past the results pass at 5 seconds, so an advertisement shown with a delay would be
  // counted too.
  RunUntil(10.0);
  EXPECT_EQ(director->callOnce, 0);
  EXPECT_EQ(ads.Count(FakeAdService::kShowInterstitial), 0);
}

TEST_F(ResultsTest, PastTheLastCheckpointTheRaceRunsOnWithoutReadOutsUntilTheResults) {
  StartRace(Rules::Race);
  RunUntil(1.5);
  // The index is now 3, one past the last gate, so there is no checkpoint left to measure to.
  checkpointDistance::i = static_cast<int>(gates.size());  // every checkpoint taken
  PlaceBeforeCheckpoint(*players[0], 3.0f);
  const std::string distanceShown = director->disText->text;
  // Covers the passes due at 3, 5 and 7 seconds, all of which have to cope with the index past the
  // end.
  RunUntil(8.0);
  EXPECT_EQ(director->check, checkpointDistance::i);
  EXPECT_EQ(director->disText->text, distanceShown);
  EXPECT_TRUE(director->IsInvoking("PositionCheck"));  // the passes keep coming

  EndRaceAt(9.0);
  EXPECT_FALSE(director->IsInvoking("PositionCheck"));
  // Who wins does not matter here; the race must simply reach one of the two results and pay out.
  EXPECT_TRUE(Shown(director->youWin) || Shown(director->youLose));
  EXPECT_GT(Coins(), 0);
}

TEST_F(ResultsTest, SceneStartResetsTheRace) {
  // The statics are made dirty before the scene exists, so the clean values below can come only
  // from the scene start.
  checkpointDistance::i = 7;
  checkpointDistance::gameComplete = true;
  checkpointDistance::checkpointScoreEnemy3 = 4;
  StartRace(Rules::Race);
  EXPECT_EQ(checkpointDistance::i, 0);
  EXPECT_FALSE(checkpointDistance::gameComplete);
  EXPECT_EQ(checkpointDistance::checkpointScoreEnemy3, 0);
  EXPECT_FALSE(Shown(director->levelCompletePanel));
  EXPECT_FLOAT_EQ(director->timeLeft, 65.0f);
  // The constructor selected vehicle 1, which is player entry 0.
  EXPECT_EQ(director->car, 0);
  EXPECT_TRUE(director->IsInvoking("PositionCheck"));
}

}  // namespace
}  // namespace director_tests

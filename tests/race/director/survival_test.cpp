// The survival rules: the timer, the eliminations at 65, 95 and 125 seconds, the final check at
// 155 seconds, the player's own elimination, and nothing of this in the other rules.

#include <algorithm>

#include "director_fixture.h"
#include "host/core/log.h"

namespace director_tests {
namespace {

using race::checkpointDistance;

bool Listed(const checkpointDistance& director, const std::string& name) {
  return std::find(director.Names.begin(), director.Names.end(), name) != director.Names.end();
}

class SurvivalTest : public DirectorTest {
 protected:
  int OpponentsShown() const {
    return static_cast<int>(std::count_if(opponents.begin(), opponents.end(),
                                          [](const host::SceneObject* o) { return o->activeSelf(); }));
  }
};

TEST_F(SurvivalTest, RaceAndCheckpointRulesHaveNoTimerAndNoEliminations) {
  for (Rules rules : {Rules::Race, Rules::Checkpoint}) {
    StartRace(rules);
    RunUntil(200.0);
    EXPECT_EQ(director->timerText->text, "") << RulesName(rules);
    EXPECT_EQ(director->checkTime, 0) << RulesName(rules);
    EXPECT_FLOAT_EQ(director->timeLeft, 65.0f) << RulesName(rules);
    EXPECT_EQ(OpponentsShown(), 4) << RulesName(rules);
    EXPECT_FALSE(checkpointDistance::gameComplete) << RulesName(rules);
  }
}

TEST_F(SurvivalTest, TimerCountsDownFrom65InWholeSeconds) {
  StartRace(Rules::Survival);
  RunUntil(10.5);
  EXPECT_EQ(director->timerText->text, "Time Left: 54");
  EXPECT_TRUE(LabelShown(director->timerText));
}

TEST_F(SurvivalTest, FirstEliminationAt65SecondsHidesTheLastOpponentWhoStaysInTheStandings) {
  StartRace(Rules::Survival);  // Alex is last, 90 m from the checkpoint
  RunUntil(64.95);
  EXPECT_EQ(OpponentsShown(), 4);
  EXPECT_EQ(director->checkTime, 0);

  RunUntil(65.02);
  EXPECT_EQ(director->checkTime, 1);
  EXPECT_FALSE(opponents[3]->activeSelf());
  EXPECT_EQ(OpponentsShown(), 3);
  EXPECT_FALSE(checkpointDistance::gameComplete);
  EXPECT_NEAR(director->timeLeft, 30.0f, 0.05f);  // the frame's overshoot is not carried over

  // Hidden, Alex is still measured where he was left and keeps last place.
  RunUntil(70.0);
  ASSERT_TRUE(Listed(*director, "Alex"));
  EXPECT_EQ(director->Names[4], "Alex");
  EXPECT_FLOAT_EQ(director->DisCompare[4], 90.0f);
}

TEST_F(SurvivalTest, EachCheckTakesTheNextPlaceUpUntilThePlayerSurvivesTheFinalOne) {
  StartRace(Rules::Survival);  // the player leads: Johnethan, Micheal, Adam, Alex follow in order
  struct Check {
    double at;
    int hiddenOpponent;
  };
  for (const Check& c : {Check{65.02, 3}, Check{95.04, 2}, Check{125.06, 1}}) {
    RunUntil(c.at - 0.1);
    EXPECT_TRUE(opponents[static_cast<size_t>(c.hiddenOpponent)]->activeSelf()) << c.at;
    RunUntil(c.at);
    EXPECT_FALSE(opponents[static_cast<size_t>(c.hiddenOpponent)]->activeSelf()) << c.at;
    EXPECT_FALSE(checkpointDistance::gameComplete) << c.at;
  }
  EXPECT_EQ(OpponentsShown(), 1);  // Johnethan, second, waits for the final check

  RunUntil(155.1);
  EXPECT_EQ(OpponentsShown(), 0);
  EXPECT_TRUE(Shown(director->youWin));
  EXPECT_FALSE(LabelShown(director->timerText));
  EXPECT_TRUE(checkpointDistance::gameComplete);
  EXPECT_EQ(director->checkTime, 5);  // the expired timer took it from 4 to 5 a frame later
}

TEST_F(SurvivalTest, APlayerLastAt65SecondsLosesAtOnceAndNoFurtherChecksRun) {
  StartRace(Rules::Survival);
  PlaceField(95.0f, {60.0f, 70.0f, 80.0f, 90.0f});
  RunUntil(65.02);
  EXPECT_EQ(director->checkTime, 5);
  EXPECT_TRUE(Shown(director->youLose));
  EXPECT_FALSE(Shown(director->youWin));
  EXPECT_FALSE(LabelShown(director->timerText));
  for (const auto& shown : {director->BG, director->restart, director->exit, director->levelCompletePanel}) {
    EXPECT_TRUE(Shown(shown)) << shown->name();
  }
  EXPECT_FALSE(Shown(director->pause));
  EXPECT_FALSE(Shown(director->mobileController));
  EXPECT_TRUE(checkpointDistance::gameComplete);  // RaceOver ran
  EXPECT_EQ(OpponentsShown(), 4);                  // the player went, nobody else

  RunUntil(200.0);
  EXPECT_EQ(director->checkTime, 5);
  EXPECT_EQ(OpponentsShown(), 4);
}

TEST_F(SurvivalTest, APlayerSecondAtTheFinalCheckLoses) {
  StartRace(Rules::Survival);
  PlaceField(65.0f, {60.0f, 70.0f, 80.0f, 90.0f});  // Johnethan leads, the player second
  RunUntil(155.1);
  EXPECT_TRUE(Shown(director->youLose));
  EXPECT_FALSE(Shown(director->youWin));
  EXPECT_EQ(director->checkTime, 5);
  EXPECT_TRUE(opponents[0]->activeSelf());  // the leader is never eliminated
  EXPECT_TRUE(checkpointDistance::gameComplete);
}

TEST_F(SurvivalTest, AFinishBeforeTheChecksAreOverDoesNotStopThem) {
  StartRace(Rules::Survival);
  RunUntil(30.0);
  checkpointDistance::gameComplete = true;  // as the finish line does
  RunUntil(65.02);
  EXPECT_FALSE(opponents[3]->activeSelf());
  EXPECT_EQ(director->checkTime, 1);
}

TEST_F(SurvivalTest, ARaceOverShowsOneInterstitialInTheFrameAfterIt) {
  host::SetDebugLog(true);  // the per-frame "call ad is" line is a debug line
  StartRace(Rules::Survival);
  PlaceField(95.0f, {60.0f, 70.0f, 80.0f, 90.0f});
  while (!checkpointDistance::gameComplete) Frames(1);
  EXPECT_EQ(director->callOnce, 2);  // one count per player vehicle
  EXPECT_EQ(ads.Count(FakeAdService::kShowInterstitial), 0);
  Frames(1);
  EXPECT_EQ(ads.Count(FakeAdService::kShowInterstitial), 1);
  EXPECT_EQ(director->callOnce, 3);
  RunUntil(120.0);
  EXPECT_EQ(ads.Count(FakeAdService::kShowInterstitial), 1);
  EXPECT_EQ(host::LogBuffer::Count("change call ad value : 0"), 1u);
  EXPECT_EQ(host::LogBuffer::Count("After change call ad value : 2"), 1u);
  EXPECT_EQ(host::LogBuffer::Count("call ad is : 2"), 1u);
  host::SetDebugLog(false);
}

TEST_F(SurvivalTest, ThePerFrameAdLineIsWrittenOnlyWithDebugLogging) {
  host::SetDebugLog(false);
  StartRace(Rules::Survival);
  RunUntil(20.0);
  EXPECT_FALSE(host::LogBuffer::Contains("call ad is"));
}

TEST_F(SurvivalTest, NoInterstitialWhenNoneIsReady) {
  ads.interstitialReady = false;
  StartRace(Rules::Survival);
  PlaceField(95.0f, {60.0f, 70.0f, 80.0f, 90.0f});
  RunUntil(80.0);
  EXPECT_EQ(director->callOnce, 3);
  EXPECT_EQ(ads.Count(FakeAdService::kShowInterstitial), 0);
}

}  // namespace
}  // namespace director_tests

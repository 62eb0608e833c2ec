// Whole races on the real Level1 track: the game program run headless with the computer
// driving the player's bike, once per set of rules, each ending in the results with the report
// written and the reward in the store. The same seed gives the same report, byte for byte, on
// one core or several.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "headless_race.h"
#include "support/temp_folder.h"

namespace level1_race_test {
namespace {

using Json = nlohmann::json;

HeadlessRace Race(const std::string& rules, int seconds = 320, const std::string& workers = "") {
  HeadlessRace race;
  race.rules = rules;
  race.seconds = seconds;
  race.workers = workers;
  return race;
}

class FullRaceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FullRaceTest, EndsInTheResultsWithTheReportWrittenAndTheRewardInTheStore) {
  const std::string rules = GetParam();
  testing_support::TempFolder folder("full-race");
  const RaceRun run = RaceHeadless(Race(rules), folder);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_FALSE(run.report.empty());
  const Json r = Json::parse(run.report);
  std::printf("%s: result %s, finish first %s, coins %d -> %d, eliminations %s\n", rules.c_str(),
              r["result"].dump().c_str(), r["finishFirst"].dump().c_str(), r["coinsBefore"].get<int>(),
              r["coinsAfter"].get<int>(), r["eliminations"].dump().c_str());

  EXPECT_EQ(r["rules"], rules);
  EXPECT_EQ(r["sceneMode"], "race");
  EXPECT_EQ(r["seed"], 7);
  ASSERT_TRUE(r["result"].is_string()) << "no results pass";
  EXPECT_GT(r["passes"].size(), 10u);
  for (const Json& pass : r["passes"]) {
    ASSERT_EQ(pass["names"].size(), 5u);
    ASSERT_EQ(pass["values"].size(), 5u);
  }
  const int credited = TotalOf(r["panel"]["totalCash"]);
  EXPECT_EQ(r["coinsAfter"].get<int>() - r["coinsBefore"].get<int>(), credited);
  EXPECT_EQ(run.storedCoins, r["coinsAfter"].get<int>());
  const int collected = r["checkpointScores"]["player"];
  EXPECT_EQ(r["panel"]["checkPointCash"], "Check Point Collected : " + std::to_string(collected) + "*10");
  const bool won = r["result"] == "win";
  EXPECT_EQ(credited, (won ? 1000 : 100) + 10 * collected);
  EXPECT_EQ(r["passes"].back()["names"][0] == "Player", won);

  if (rules == "survival") {
    ASSERT_FALSE(r["eliminations"].empty());
    EXPECT_NEAR(r["eliminations"][0]["gameTime"].get<double>(), 65.0, 0.05);
  } else {
    EXPECT_TRUE(r["eliminations"].empty());
    EXPECT_TRUE(r["finishFirst"].is_object()) << "race and checkpoint rules end only at the finish";
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, FullRaceTest, ::testing::Values("race", "checkpoint", "survival"));

// The vehicles' wheels are stepped on however many cores there are; the race must not notice.
TEST(RaceDeterminismTest, TheSameSeedGivesTheSameReportByteForByteOnAnyNumberOfCores) {
  testing_support::TempFolder first("determinism-1");
  testing_support::TempFolder second("determinism-2");
  const RaceRun a = RaceHeadless(Race("survival", 200, "0"), first);
  const RaceRun b = RaceHeadless(Race("survival", 200, "3"), second);
  ASSERT_FALSE(a.report.empty());
  EXPECT_EQ(a.report, b.report);
}

}  // namespace
}  // namespace level1_race_test

// Whole races on the real Level1 track: the game program run headless with the computer
// driving the player's bike, once per set of rules, each ending in the results with the report
// written and the reward in the store. The same seed gives the same report, byte for byte, on
// one core or several.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "host/store/key_value_store.h"
#include "progress/keys.h"
#include "support/game_program.h"
#include "support/temp_folder.h"

namespace {

using Json = nlohmann::json;

struct RaceRun {
  int exitCode = -1;
  std::string report;  // the report file's bytes
  int storedCoins = -1;
};

// `workers` sets the size of the physics worker pool; empty leaves it to the core count.
RaceRun RaceHeadless(const std::string& rules, const testing_support::TempFolder& folder, int seconds,
                     const std::string& workers = "") {
  const auto report = folder.path() / "race.json";
  const auto data = folder.path() / "data";
  const std::string pool = workers.empty() ? "" : "DUSTLINE_WORKERS=" + workers + " ";
  const std::string arguments = "--headless --no-ads --scene Level1 --scene-mode race --rules " + rules +
                                " --autopilot --seed 7 --seconds " + std::to_string(seconds) + " --report " +
                                report.string() + " --data-dir " + data.string();
  RaceRun run;
  run.exitCode = testing_support::RunGame(arguments, {.environment = pool, .keepOutput = false}).exitCode;
  std::ifstream file(report, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  run.report = bytes.str();
  run.storedCoins = host::KeyValueStore::OpenInFolder(data)->GetInt(progress::kCoins, -1);
  return run;
}

// "Total Cash : 1030" -> 1030
int TotalOf(const std::string& line) { return std::stoi(line.substr(line.rfind(' ') + 1)); }

class FullRaceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FullRaceTest, EndsInTheResultsWithTheReportWrittenAndTheRewardInTheStore) {
  const std::string rules = GetParam();
  testing_support::TempFolder folder("full-race");
  const RaceRun run = RaceHeadless(rules, folder, 320);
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
  const RaceRun a = RaceHeadless("survival", first, 200, "0");
  const RaceRun b = RaceHeadless("survival", second, 200, "3");
  ASSERT_FALSE(a.report.empty());
  EXPECT_EQ(a.report, b.report);
}

}  // namespace

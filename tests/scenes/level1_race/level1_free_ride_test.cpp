// Free ride on the real Level1 track: alone on the road, the player who rides the three laps
// wins, whatever the seed, and is paid the free ride's reward. The opponents wait hidden in the
// paddock, where the ranking still measures them.

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_race.h"
#include "support/temp_folder.h"

namespace level1_race_test {
namespace {

using Json = nlohmann::json;

constexpr int kSeeds = 10;

TEST(FreeRideTest, TheAutopilotRidingTheLapsWinsFiveHundredAndTenPerCheckpointOnEverySeed) {
  std::vector<std::unique_ptr<testing_support::TempFolder>> folders;
  std::vector<std::future<RaceRun>> runs;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    folders.push_back(std::make_unique<testing_support::TempFolder>("free-ride"));
    HeadlessRace race;
    race.sceneMode = "freeride";
    race.seed = static_cast<uint64_t>(seed);
    runs.push_back(std::async(std::launch::async, RaceHeadless, race, std::cref(*folders.back())));
  }
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const RaceRun run = runs[static_cast<size_t>(seed - 1)].get();
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.report.empty());
    const Json r = Json::parse(run.report);
    ASSERT_TRUE(r["finishFirst"].is_object()) << "the laps were not finished";
    EXPECT_EQ(r["finishFirst"]["tag"], "pick");
    EXPECT_EQ(r["result"], "win");
    const int checkpoints = r["checkpointScores"]["player"];
    EXPECT_GT(checkpoints, 0);
    const int reward = 500 + 10 * checkpoints;
    EXPECT_EQ(TotalOf(r["panel"]["totalCash"]), reward);
    EXPECT_EQ(r["panel"]["winCash"], "Game Win : 0");
    EXPECT_EQ(r["coinsAfter"].get<int>() - r["coinsBefore"].get<int>(), reward);
    EXPECT_EQ(run.storedCoins, r["coinsAfter"].get<int>());
  }
}

}  // namespace
}  // namespace level1_race_test

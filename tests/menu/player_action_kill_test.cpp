// Whole player actions survive a kill at any moment: a child process runs the menu's upgrade
// purchases, paint unlocks, timed and daily chest claims and race rewards against the store file
// and is killed with SIGKILL at a random moment. After each kill the file opens as a valid store
// and holds exactly the progress of the actions before the kill, with the action in flight either
// all there or not at all; the coins and what they bought add up to the rewards recorded.
//
// DUSTLINE_KILL_RUNS=N sets the number of kills (a modest default keeps the suite quick).

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/store/key_value_store.h"
#include "host/store/sqlite_store.h"
#include "menu/car_textures.h"
#include "menu/daily_rewards.h"
#include "menu/reward_script.h"
#include "menu/upgrade_script.h"
#include "progress/keys.h"
#include "progress/reward_clock.h"
#include "progress/wallet.h"
#include "race/race_reward.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using host::KeyValueStore;

constexpr const char* kFolderVariable = "DUSTLINE_KILL_FOLDER";
constexpr const char* kSeedVariable = "DUSTLINE_KILL_SEED";
constexpr const char* kReportVariable = "DUSTLINE_KILL_REPORT_FD";
constexpr int32_t kStartingCoins = 9000;
constexpr int kActionsPerChild = 40;
constexpr double kHoursBetweenActions = 1.0;

enum class Kind { Upgrade, Paint, TimedChest, DailyChest, RaceReward };
constexpr std::array<const char*, 5> kKindNames = {"upgrade purchase", "paint unlock", "timed-chest claim",
                                                    "daily claim", "race reward"};

struct Action {
  Kind kind;
  int choice;  // which upgrade (0..5), which vehicle (1, 2) or which race result (0..2)
};

// The same seed gives the child and the parent the same actions.
std::vector<Action> PlanOf(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Action> plan;
  for (int i = 0; i < kActionsPerChild; ++i) {
    const auto kind = static_cast<Kind>(random() % kKindNames.size());
    const int choice = kind == Kind::Upgrade ? static_cast<int>(random() % 6)
                       : kind == Kind::Paint ? 1 + static_cast<int>(random() % 2)
                                             : static_cast<int>(random() % 3);
    plan.push_back({kind, choice});
  }
  return plan;
}

// The menu's shop and chest components in one scene, with no scene objects of their own: the
// actions run through the game's own code and its writes to the store.
class Menu {
 public:
  explicit Menu(testing_support::TestEngine& engine) : engine_(engine) {
    engine.Load("Menu", [this](host::Scene& scene) {
      host::SceneObject& root = scene.CreateObject("Shops");
      shop_ = &root.AddComponent<menu::upgradeScript>();
      paints_ = &root.AddComponent<menu::CarTextures>();
      chest_ = &root.AddComponent<menu::RewardScript>();
      calendar_ = &root.AddComponent<menu::dailyRewards>();
    });
    engine.Frames(1);  // Start: the chests stamp their first start
  }

  void Run(const Action& action) {
    engine_.clock().AdvanceSeconds(kHoursBetweenActions * 3600);
    switch (action.kind) {
      case Kind::Upgrade:
        Buy(action.choice);
        break;
      case Kind::Paint:
        // The unlock button is only offered while the paint is not owned.
        if (host::PlayerPrefs::GetInt(progress::KeysOfVehicle(action.choice).material2) == 0) {
          action.choice == 1 ? paints_->UnlockCar1Material2() : paints_->UnlockCar2Material2();
        }
        break;
      case Kind::TimedChest:
        chest_->ChestClick();
        break;
      case Kind::DailyChest:
        ClaimCurrentDailyChest();
        break;
      case Kind::RaceReward:
        progress::CreditReward(race::CoinsCredited(action.choice == 0, action.choice == 1, action.choice + 2));
        break;
    }
  }

 private:
  void Buy(int upgrade) {
    switch (upgrade) {
      case 0: return shop_->BuyEngineUpgradeCar1();
      case 1: return shop_->BuyTopSpeedUpgradeCar1();
      case 2: return shop_->BuyHandlingUpgradeCar1();
      case 3: return shop_->BuyEngineUpgradeCar2();
      case 4: return shop_->BuyTopSpeedUpgradeCar2();
      default: return shop_->BuyHandlingUpgradeCar2();
    }
  }
  void ClaimCurrentDailyChest() {
    switch (host::PlayerPrefs::GetInt(progress::kChestsOpened)) {
      case 1: return calendar_->Day2Chest();
      case 2: return calendar_->Day3Chest();
      case 3: return calendar_->Day4Chest();
      case 4: return calendar_->Day5Chest();
      default: return calendar_->Day1Chest();
    }
  }

  testing_support::TestEngine& engine_;
  menu::upgradeScript* shop_ = nullptr;
  menu::CarTextures* paints_ = nullptr;
  menu::RewardScript* chest_ = nullptr;
  menu::dailyRewards* calendar_ = nullptr;
};

// Every key the game uses, as text ("-" for a key never written).
using Snapshot = std::map<std::string, std::string>;
Snapshot SnapshotOf(const KeyValueStore& store) {
  Snapshot values;
  for (std::string_view key : progress::kAllKeys) values[std::string(key)] = store.DescribeValue(key).value_or("-");
  return values;
}

// The child: the plan's actions on the file store, one report on the pipe after each.
[[noreturn]] void RunPlan(const fs::path& folder, unsigned seed, int reportFd) {
  testing_support::TestEngine engine;
  auto file = KeyValueStore::OpenInFolder(folder);
  host::ScopedService<KeyValueStore> provided(file.get());
  file->SetInt(progress::kCoins, kStartingCoins);
  Menu menu(engine);
  int32_t done = 0;
  if (write(reportFd, &done, sizeof done) != static_cast<ssize_t>(sizeof done)) std::_Exit(3);
  for (const Action& action : PlanOf(seed)) {
    menu.Run(action);
    ++done;
    if (write(reportFd, &done, sizeof done) != static_cast<ssize_t>(sizeof done)) std::_Exit(3);
  }
  std::_Exit(0);
}

[[maybe_unused]] const bool kRanAsChild = [] {
  const char* folder = std::getenv(kFolderVariable);
  const char* seed = std::getenv(kSeedVariable);
  const char* report = std::getenv(kReportVariable);
  if (!folder || !seed || !report) return false;
  RunPlan(folder, static_cast<unsigned>(std::strtoul(seed, nullptr, 10)), std::atoi(report));
}();

// What the same plan leaves in a store after each number of actions (index 0: none yet), and
// the coins each action paid in.
struct Expected {
  std::vector<Snapshot> after;
  std::vector<int32_t> rewardOf;
};

Expected Simulate(unsigned seed) {
  testing_support::TestEngine engine;
  engine.store().SetInt(progress::kCoins, kStartingCoins);
  Menu menu(engine);
  Expected expected{{SnapshotOf(engine.store())}, {}};
  for (const Action& action : PlanOf(seed)) {
    const int32_t before = engine.store().GetInt(progress::kCoins);
    menu.Run(action);
    const bool paid = action.kind == Kind::TimedChest || action.kind == Kind::DailyChest ||
                      action.kind == Kind::RaceReward;
    expected.rewardOf.push_back(paid ? engine.store().GetInt(progress::kCoins) - before : 0);
    expected.after.push_back(SnapshotOf(engine.store()));
  }
  return expected;
}

// Coins plus the price of everything owned, from the store alone.
int64_t CoinsAndOwned(const KeyValueStore& store) {
  int64_t total = store.GetInt(progress::kCoins);
  for (int vehicle : {1, 2}) {
    const progress::VehicleKeys& keys = progress::KeysOfVehicle(vehicle);
    for (std::string_view level : {keys.engine, keys.topSpeed, keys.handling}) {
      for (int owned = 0; owned < store.GetInt(level); ++owned) total += 100 * (owned + 1);
    }
    total += 200 * store.GetInt(keys.material2);
  }
  return total;
}

// The keys whose values differ, for a readable failure.
std::string Differences(const Snapshot& found, const Snapshot& expected) {
  std::string text;
  for (const auto& [key, value] : expected) {
    if (found.at(key) != value) text += key + " " + found.at(key) + " (expected " + value + "); ";
  }
  return text;
}

int KillRuns() {
  const char* runs = std::getenv("DUSTLINE_KILL_RUNS");
  return runs ? std::max(1, std::atoi(runs)) : 24;
}

TEST(PlayerActionKill, EveryKilledActionIsWhollyThereOrWhollyAbsent) {
  host::LogBuffer::SetEcho(false);
  std::mt19937 random(20261224);
  std::array<int, kKindNames.size()> killedDuring{}, landed{};
  const int runs = KillRuns();
  for (int run = 0; run < runs; ++run) {
    const unsigned seed = 1000u + static_cast<unsigned>(run);
    const Expected expected = Simulate(seed);
    // Each run aims at an action of the next kind that changes the store, and kills it at a
    // random moment from just before it starts.
    const auto target = static_cast<Kind>(run % static_cast<int>(kKindNames.size()));
    const std::vector<Action> plan = PlanOf(seed);
    std::vector<int> candidates;
    for (size_t i = 0; i < plan.size(); ++i) {
      if (plan[i].kind == target && expected.after[i + 1] != expected.after[i]) candidates.push_back(static_cast<int>(i));
    }
    const int aimed = candidates.empty() ? static_cast<int>(random() % kActionsPerChild)
                                         : candidates[random() % candidates.size()];
    const int killAfter = aimed + 1;  // reports: the set-up's, then one per finished action
    const long delayMicroseconds = static_cast<long>(random() % 200);
    testing_support::TempFolder folder("player-action-kill");

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    testing_support::KilledChild child(testing_support::SpawnSelf({{kFolderVariable, folder.path().string()},
                                                                   {kSeedVariable, std::to_string(seed)},
                                                                   {kReportVariable, std::to_string(pipeFds[1])}}));
    close(pipeFds[1]);
    int32_t done = -1;
    for (int reports = 0; reports < killAfter && testing_support::ReadReport(pipeFds[0], &done); ++reports) {
    }
    const timespec delay{0, delayMicroseconds * 1000};
    nanosleep(&delay, nullptr);
    child.Kill();
    while (testing_support::ReadReport(pipeFds[0], &done)) {
    }  // reports written before the signal landed
    close(pipeFds[0]);
    ASSERT_GE(done, 0) << "run " << run << ": the child never reported";

    host::LogBuffer::Clear();
    auto store = KeyValueStore::OpenInFolder(folder.path());
    ASSERT_NE(dynamic_cast<host::SqliteStore*>(store.get()), nullptr) << "run " << run;
    EXPECT_TRUE(host::LogBuffer::Lines().empty()) << "run " << run << ": " << host::LogBuffer::Lines()[0];
    const Snapshot found = SnapshotOf(*store);

    // `done` actions finished; the next one, if any, was in flight when the kill landed.
    const size_t finished = static_cast<size_t>(done);
    const bool inFlight = finished < expected.rewardOf.size();
    const bool flightLanded = inFlight && found == expected.after[finished + 1];
    ASSERT_TRUE(found == expected.after[finished] || flightLanded)
        << "run " << run << " (seed " << seed << "): after " << finished
        << " actions the store holds a state no whole number of actions gives: "
        << Differences(found, expected.after[finished]) << "next action: "
        << (inFlight ? kKindNames[static_cast<size_t>(PlanOf(seed)[finished].kind)] : "none");
    if (inFlight) {
      const auto kind = static_cast<size_t>(PlanOf(seed)[finished].kind);
      ++killedDuring[kind];
      landed[kind] += flightLanded;
    }
    const size_t recorded = finished + (flightLanded ? 1 : 0);
    int64_t rewards = 0;
    for (size_t i = 0; i < recorded; ++i) rewards += expected.rewardOf[i];
    EXPECT_EQ(CoinsAndOwned(*store), kStartingCoins + rewards) << "run " << run;
    // A claim that is recorded is not claimable again: its stamp is the time of that claim.
    const uint64_t lastActionStamp = progress::ParseStamp(expected.after[recorded].at("LastChestOpen1")).value_or(0);
    EXPECT_EQ(progress::ParseStamp(store->GetString(progress::kLastChestOpen1)).value_or(1), lastActionStamp);
  }
  std::string counts;
  for (size_t kind = 0; kind < kKindNames.size(); ++kind) {
    counts += std::string(kKindNames[kind]) + " " + std::to_string(killedDuring[kind]) + " (landed " +
              std::to_string(landed[kind]) + "); ";
  }
  std::printf("%d kills; killed during: %s\n", runs, counts.c_str());
}

}  // namespace

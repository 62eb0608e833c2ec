// How the races on Level1 come out, over many seeds, with the computer riding the player's bike:
// how often the player wins a race by its upgrades, what share of the checkpoints the opponents
// take, how far apart the opponents' lap times lie, and how often the player is put out of a
// survival race. Each race is the whole level run headless (level manager, start sequence,
// race director, rubber band), one seed each; races run side by side in child processes.
//
//   bench_race_balance [--seeds N] [--jobs N] [--seconds S] [--cells RULES:UPGRADES,...]
//
// --cells picks some of the table's cells (e.g. race:none,race:full); all of them by default.
// Prints one markdown table. Upgrade sets: none (0/0/0), half (engine 3, top speed 3,
// handling 2: 1500 of the 3600 coins) and full (5/5/3).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/math/noise.h"
#include "host/platform/platform.h"
#include "host/store/key_value_store.h"
#include "host/store/wall_clock.h"
#include "progress/keys.h"
#include "race/race_report.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/scene_registry.h"
#include "scenes/track/track_layout.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace {

using Json = nlohmann::json;

constexpr float kFrame = 1.0f / 60.0f;  // the headless backend's frame
constexpr double kRelease = 15.0;       // the start sequence lets everyone go
// The opponents, then the player's vehicle 1.
const std::array<const char*, 5> kRiders{"DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3", "DodgeOpponent4", "Dodge2"};

struct Upgrades {
  const char* name;
  int engine, topSpeed, handling;
};
constexpr std::array<Upgrades, 3> kUpgradeSets{{{"none", 0, 0, 0}, {"half", 3, 3, 2}, {"full", 5, 5, 3}}};

struct Cell {
  std::string rules;
  Upgrades upgrades;
};

// What one race left behind.
struct Outcome {
  bool won = false;
  bool playerOut = false;           // survival: put out by an elimination check
  int playerCheckpoints = 0;
  int opponentCheckpoints = 0;
  std::array<double, 5> lap2{};     // each rider's second (flying) lap, seconds; 0 when not done
};

// Game time at which each rider's route progress passed each finish line crossing.
class LapClock {
 public:
  LapClock(const host::Scene& scene) {
    const scenes::TrackLayout& layout = scenes::Level1Layout();
    length_ = layout.centreline.length();
    finish_ = layout.finish.distance;
    for (size_t k = 0; k < kRiders.size(); ++k) {
      trackers_[k] = scene.FindByName(kRiders[k])->GetComponent<vehicle::WaypointProgressTracker>();
    }
  }
  void Watch(double now) {
    for (size_t k = 0; k < trackers_.size(); ++k) {
      auto& times = crossings_[k];
      if (times.size() >= 3) continue;
      const float line = finish_ + length_ * static_cast<float>(times.size() + 1);
      if (trackers_[k]->progressDistance() >= line) times.push_back(now);
    }
  }
  double Lap2(size_t k) const { return crossings_[k].size() >= 2 ? crossings_[k][1] - crossings_[k][0] : 0.0; }

 private:
  float length_ = 0, finish_ = 0;
  std::array<vehicle::WaypointProgressTracker*, 5> trackers_{};
  std::array<std::vector<double>, 5> crossings_;
};

Outcome RunRace(const Cell& cell, uint64_t seed, double seconds) {
  auto store = host::KeyValueStore::InMemory();
  host::FakeWallClock clock(host::TicksFromLocalDate(2026, 12, 1, 12));
  host::Input::Reset();
  host::Platform::Reset();
  host::Services::Provide<host::KeyValueStore>(store.get());
  host::Services::Provide<host::WallClock>(&clock);
  const progress::VehicleKeys& keys = progress::KeysOfVehicle(1);
  store->SetInt(keys.engine, cell.upgrades.engine);
  store->SetInt(keys.topSpeed, cell.upgrades.topSpeed);
  store->SetInt(keys.handling, cell.upgrades.handling);
  host::math::Random::Shared().Seed(seed);
  scenes::LaunchOptions options;
  options.rules = cell.rules;
  options.sceneMode = "race";
  options.vehicle = 1;
  options.autopilot = true;
  options.seed = seed;
  scenes::ApplyLaunchOptions(options);

  Outcome outcome;
  {
    host::Time::Reset();
    host::Engine engine;
    scenes::RegisterScenes(engine.scenes());
    host::Scene& scene = engine.scenes().LoadNow(scenes::kLevel1);
    LapClock laps(scene);
    Json report;
    for (long frame = 0; host::Time::GameTime() < seconds; ++frame) {
      host::Input::BeginFrame(kFrame);
      engine.Tick(kFrame);
      laps.Watch(host::Time::GameTime());
      if (frame % 30 != 0) continue;
      report = Json::parse(race::RaceReport::InScene(scene)->ToJson());
      if (report["result"].is_string()) break;
    }
    outcome.won = report["result"] == "win";
    for (const Json& e : report["eliminations"]) outcome.playerOut |= e["name"] == std::string(progress::kNameDefault);
    for (const auto& [name, score] : report["checkpointScores"].items()) {
      (name == "player" ? outcome.playerCheckpoints : outcome.opponentCheckpoints) += score.get<int>();
    }
    for (size_t k = 0; k < kRiders.size(); ++k) outcome.lap2[k] = laps.Lap2(k);
    engine.scenes().UnloadAll();
  }
  host::Services::Clear();
  return outcome;
}

std::string Encode(const Outcome& o) {
  return fmt::format("{} {} {} {} {}", int{o.won}, int{o.playerOut}, o.playerCheckpoints, o.opponentCheckpoints,
                     fmt::join(o.lap2, " "));
}

Outcome Decode(const std::string& line) {
  std::istringstream in(line);
  Outcome o;
  in >> o.won >> o.playerOut >> o.playerCheckpoints >> o.opponentCheckpoints;
  for (double& lap : o.lap2) in >> lap;
  return o;
}

// Runs every (cell, seed) job, `jobs` child processes at a time, and gathers the outcomes by
// job index. Each child takes every jobs-th job and writes one line per job to its pipe.
std::vector<Outcome> RunAll(const std::vector<std::pair<Cell, uint64_t>>& work, int jobs, double seconds) {
  std::vector<Outcome> outcomes(work.size());
  std::vector<std::pair<pid_t, FILE*>> children;
  for (int j = 0; j < jobs; ++j) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      setenv("DUSTLINE_WORKERS", "0", 1);  // one core per child: the children are the parallelism
      FILE* out = fdopen(fds[1], "w");
      for (size_t i = static_cast<size_t>(j); i < work.size(); i += static_cast<size_t>(jobs)) {
        std::fprintf(out, "%zu %s\n", i, Encode(RunRace(work[i].first, work[i].second, seconds)).c_str());
        std::fflush(out);
      }
      std::fclose(out);
      _exit(0);
    }
    close(fds[1]);
    children.emplace_back(pid, fdopen(fds[0], "r"));
  }
  for (auto& [pid, in] : children) {
    char line[512];
    while (std::fgets(line, sizeof line, in)) {
      std::istringstream parse(line);
      size_t index = 0;
      parse >> index;
      std::string rest;
      std::getline(parse, rest);
      if (index < outcomes.size()) outcomes[index] = Decode(rest);
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
  }
  return outcomes;
}

double Percent(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

// Mean second lap of rider k over the races that got that far.
double MeanLap2(const std::vector<Outcome>& races, size_t k) {
  double sum = 0;
  int count = 0;
  for (const Outcome& o : races) {
    if (o.lap2[k] <= 0) continue;
    sum += o.lap2[k];
    ++count;
  }
  return count ? sum / count : 0.0;
}

std::string LapSpread(const std::vector<Outcome>& races) {
  std::array<double, 4> sum{};
  std::array<int, 4> count{};
  std::vector<double> perRace;
  for (const Outcome& o : races) {
    double lo = 1e9, hi = 0;
    for (size_t k = 0; k < 4; ++k) {
      if (o.lap2[k] <= 0) continue;
      sum[k] += o.lap2[k];
      ++count[k];
      lo = std::min(lo, o.lap2[k]);
      hi = std::max(hi, o.lap2[k]);
    }
    if (hi > 0) perRace.push_back(100.0 * (hi - lo) / lo);
  }
  std::array<double, 4> mean{};
  for (size_t k = 0; k < 4; ++k) mean[k] = count[k] ? sum[k] / count[k] : 0.0;
  const auto [fastest, slowest] = std::minmax_element(mean.begin(), mean.end());
  std::sort(perRace.begin(), perRace.end());
  const double median = perRace.empty() ? 0.0 : perRace[perRace.size() / 2];
  return fmt::format("{:.1f} % between the mean second laps ({:.1f} s .. {:.1f} s: Johnethan {:.1f}, Micheal {:.1f}, "
                     "Adam {:.1f}, Alex {:.1f}); median within one race {:.1f} %",
                     100.0 * (*slowest - *fastest) / *fastest, *fastest, *slowest, mean[0], mean[1], mean[2], mean[3],
                     median);
}

}  // namespace

int main(int argc, char** argv) {
  host::LogBuffer::SetEcho(false);
  int seeds = 20, jobs = 6;
  double seconds = 400;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--seeds") seeds = std::atoi(argv[i + 1]);
    else if (flag == "--jobs") jobs = std::max(1, std::atoi(argv[i + 1]));
    else if (flag == "--seconds") seconds = std::atof(argv[i + 1]);
    else if (flag == "--cells") only = "," + std::string(argv[i + 1]) + ",";
  }
  std::vector<Cell> cells;
  for (const char* rules : {"race", "survival"}) {
    for (const Upgrades& u : kUpgradeSets) cells.push_back({rules, u});
  }
  cells.push_back({"checkpoint", kUpgradeSets[0]});
  if (!only.empty()) {
    std::erase_if(cells, [&](const Cell& c) {
      return only.find("," + c.rules + ":" + c.upgrades.name + ",") == std::string::npos;
    });
  }
  std::vector<std::pair<Cell, uint64_t>> work;
  for (const Cell& cell : cells) {
    for (int s = 1; s <= seeds; ++s) work.emplace_back(cell, static_cast<uint64_t>(s));
  }
  const std::vector<Outcome> outcomes = RunAll(work, jobs, seconds);

  std::printf("| rules | upgrades | seeds | result |\n| --- | --- | --- | --- |\n");
  for (size_t c = 0; c < cells.size(); ++c) {
    const std::vector<Outcome> races(outcomes.begin() + static_cast<long>(c * seeds),
                                     outcomes.begin() + static_cast<long>((c + 1) * seeds));
    const Cell& cell = cells[c];
    int wins = 0, out = 0, theirs = 0, all = 0;
    for (const Outcome& o : races) {
      wins += o.won;
      out += o.playerOut;
      theirs += o.opponentCheckpoints;
      all += o.opponentCheckpoints + o.playerCheckpoints;
    }
    std::string result;
    if (cell.rules == "race") {
      result = fmt::format("player wins {} of {} ({:.0f} %); player's mean second lap {:.1f} s", wins, seeds,
                           Percent(wins, seeds), MeanLap2(races, 4));
    } else if (cell.rules == "survival") {
      result = fmt::format("player put out {} of {} ({:.0f} %), wins {}", out, seeds, Percent(out, seeds), wins);
    } else {
      result = fmt::format("opponents take {} of {} checkpoints ({:.0f} %), player wins {} of {}", theirs, all,
                           Percent(theirs, all), wins, seeds);
    }
    std::printf("| %s | %s | %d | %s |\n", cell.rules.c_str(), cell.upgrades.name, seeds, result.c_str());
    if (cell.rules == "race" && cell.upgrades.name == kUpgradeSets[0].name) {
      std::printf("| race | none | %d | opponents' lap times: %s |\n", seeds, LapSpread(races).c_str());
    }
  }
  return 0;
}

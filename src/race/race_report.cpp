#include "race/race_report.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "host/core/frame_stats.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/services.h"
#include "host/store/key_value_store.h"
#include "progress/keys.h"
#include "progress/wallet.h"
#include "race/game_manager.h"
#include "race/race_director.h"

namespace race {
namespace {

using Json = nlohmann::ordered_json;  // keys in the documented order

std::string RulesName() {
  // survivalRace counts only together with simpleRace; without simpleRace the name is checkpoint
  // whatever survivalRace says.
  if (checkpointDistance::simpleRace) return checkpointDistance::survivalRace ? "survival" : "race";
  return "checkpoint";
}

std::string SceneModeName() {
  // Race wins if both flags are set, and neither set means tour.
  if (GameManager::modeRace) return "race";
  if (GameManager::modeFreeRide) return "freeride";
  return "tour";
}

int Coins() { return progress::StoredCoins(); }

Json CheckpointScores() {
  return Json{{"player", checkpointDistance::checkpointScorePlayer},
              {"Johnethan", checkpointDistance::checkpointScoreEnemy1},
              {"Micheal", checkpointDistance::checkpointScoreEnemy2},
              {"Adam", checkpointDistance::checkpointScoreEnemy3},
              {"Alex", checkpointDistance::checkpointScoreEnemy4}};
}

// Wall-clock frame times up to the report, when the run collects them (--frame-stats). They differ
// from run to run, so a report without them stays the same byte for byte.
Json FrameTimes() {
  const host::FrameStats* stats = host::Services::Find<host::FrameStats>();
  if (!stats) return Json();
  const host::FrameSummary s = stats->Summary();
  // Scales to tenths of a millisecond, rounds, then divides: 0.01667 s becomes 166.7, then 167,
  // then 16.7 ms.
  const auto ms = [](double seconds) { return std::round(seconds * 1e4) / 10.0; };  // to 0.1 ms
  return Json{{"count", s.frames},
              {"medianMs", ms(s.medianSeconds)},
              {"p99Ms", ms(s.p99Seconds)},
              {"worstMs", ms(s.worstSeconds)},
              {"worstFrame", s.worstFrame},
              {"over50ms", s.over50ms},
              {"firstMs", ms(s.firstSeconds)}};
}

}  // namespace

void RaceReport::Start() {
  rules_ = RulesName();
  sceneMode_ = SceneModeName();
  vehicle_ = GameManager::typeDodge ? 2 : 1;
  // Has to be read before the race credits anything, or coinsBefore and coinsAfter would hide the
  // reward.
  coinsBefore_ = Coins();
}

void RaceReport::OnDestroy() {
  // started() keeps out an object whose Start never ran and which has no rules or coin count to
  // report.
  if (!written_ && started()) Write();
}

void RaceReport::RecordPass(double gameTime, const StandingNames& names, const StandingValues& values) {
  // A run without a report file keeps no passes: one comes every two seconds for as long as the
  // level runs, and free ride runs without end.
  if (written_ || path.empty()) return;
  passes_.push_back({gameTime, names, values});
}

void RaceReport::RecordElimination(double gameTime, std::string_view name) {
  if (written_) return;
  eliminations_.push_back({gameTime, std::string(name)});
}

void RaceReport::RecordFinish(double gameTime, std::string_view tag) {
  // The finish line reports each body that enters; only the first stays.
  if (written_ || finishFirst_) return;
  finishFirst_ = Finish{gameTime, std::string(tag)};
}

void RaceReport::RecordResult(bool won, const ResultsPanelLines& panel) {
  if (written_) return;
  // Stored before Write, which serialises these members at once.
  won_ = won;
  panel_ = panel;
  Write();
}

// Scores and the final coins are read at this moment, not collected during the race, so they show
// the state at the time of the call. finishFirst and result are null when the race ended without
// them.
std::string RaceReport::ToJson() const {
  Json report;
  report["rules"] = rules_;
  report["sceneMode"] = sceneMode_;
  report["vehicle"] = vehicle_;
  report["seed"] = seed;
  Json passes = Json::array();
  for (const Pass& pass : passes_) {
    passes.push_back(Json{{"gameTime", pass.gameTime}, {"names", pass.names}, {"values", pass.values}});
  }
  report["passes"] = std::move(passes);
  report["checkpointScores"] = CheckpointScores();
  Json eliminations = Json::array();
  for (const Elimination& out : eliminations_) {
    eliminations.push_back(Json{{"gameTime", out.gameTime}, {"name", out.name}});
  }
  report["eliminations"] = std::move(eliminations);
  report["finishFirst"] = finishFirst_ ? Json{{"gameTime", finishFirst_->gameTime}, {"tag", finishFirst_->tag}} : Json();
  report["result"] = won_ ? Json(*won_ ? "win" : "lose") : Json();
  report["panel"] = Json{{"winCash", panel_.winCash},
                         {"gamePlay", panel_.gamePlay},
                         {"totalCash", panel_.totalCash},
                         {"checkPointCash", panel_.checkPointCash}};
  report["coinsBefore"] = coinsBefore_;
  report["coinsAfter"] = Coins();
  if (Json frames = FrameTimes(); !frames.is_null()) report["frames"] = std::move(frames);
  // A stored name is whatever the file holds: bytes that are not UTF-8 become U+FFFD.
  return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void RaceReport::Write() {
  // Set first, so neither an empty path nor a failed write leads OnDestroy to try again.
  written_ = true;
  if (path.empty()) return;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << ToJson();
  file.close();  // a full disk only shows when the buffer goes out
  // A failed open shows here too, because the stream then ignores the output and keeps its fail
  // state.
  if (file.fail()) {
    writeFailed_ = true;
    host::LogError("race report: cannot write " + path.string());
    return;
  }
  host::LogInfo("race report written to " + path.string());
}

RaceReport* RaceReport::InScene(const host::Scene& scene) {
  auto reports = scene.FindComponents<RaceReport>(true);
  // Null when the scene has no report, so callers check before recording.
  return reports.empty() ? nullptr : reports.front();
}

void RaceReport::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace race

/*
 * Runs the game program once as its own process and gathers what it leaves behind. The report and
 * data paths go in on the command line, and both are read back after the process has ended.
 */
#include "headless_race.h"

#include <fstream>
#include <sstream>

#include "host/store/key_value_store.h"
#include "progress/keys.h"
#include "support/game_run.h"

namespace level1_race_test {
namespace {
constexpr int kWatchdogSeconds = 600;  // a whole race, on a slow machine
}  // namespace

RaceRun RaceHeadless(const HeadlessRace& race, const testing_support::TempFolder& folder) {
  const auto report = folder.path() / "race.json";
  const auto data = folder.path() / "data";
  const std::string pool = race.workers.empty() ? "" : "DUSTLINE_WORKERS=" + race.workers;
  const std::string arguments = "--headless --no-ads --scene Level1 --scene-mode " + race.sceneMode + " --rules " +
                                race.rules + " --autopilot --seed " + std::to_string(race.seed) + " --seconds " +
                                std::to_string(race.seconds) + " --report " + report.string() + " --data-dir " +
                                data.string();
  RaceRun run;
  run.exitCode =
      testing_support::RunGameProgram(DUSTLINE_EXE, arguments, pool, kWatchdogSeconds, testing_support::Output::Dropped)
          .exitCode;
  // A report that was never written ends up as an empty string, not an exception.
  std::ifstream file(report, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  run.report = bytes.str();
  run.storedCoins = host::KeyValueStore::OpenInFolder(data)->GetInt(progress::kCoins, -1);
  return run;
}

// Parses what follows the last space; without a space, npos + 1 is 0 and the whole line is parsed.
int TotalOf(const std::string& line) { return std::stoi(line.substr(line.rfind(' ') + 1)); }

}  // namespace level1_race_test

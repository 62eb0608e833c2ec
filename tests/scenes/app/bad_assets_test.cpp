// Broken game data never crashes, hangs or exhausts the game: each case runs the program on a copy
// of assets/ with one line changed and ends within seconds, with a message naming the setting and
// the exit code the case calls for: 1 for the track and vehicle data the level cannot do without,
// 0 (the built-in value kept) for the layout data that has one.

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "host/platform/asset_folder.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct BadAsset {
  const char* name;
  const char* file;      // under assets/
  const char* line;      // a line of the real file ...
  const char* becomes;   // ... and what it is changed to
  int exitCode;
  const char* message;   // part of the program's output
};

constexpr const char* kTrackFails = "dustline: cannot go on: ";

const BadAsset kBadAssets[] = {
    {"TileSizeNaN", "level1.toml", "tile_size = 250.0", "tile_size = nan", 1, "'terrain.tile_size' must be a number"},
    {"TileSizeInfinite", "level1.toml", "tile_size = 250.0", "tile_size = inf", 1, "'terrain.tile_size' must be a number"},
    {"HugeResolution", "level1.toml", "resolution = 129", "resolution = 100000", 1,
     "'terrain.resolution' must be a whole number from 2 to 1025"},
    {"HugeBaseHeight", "level1.toml", "base_height = 30.0", "base_height = 1e300", 1, "'terrain.base_height'"},
    {"NegativeTiles", "level1.toml", "tiles = 4 ", "tiles = -4 ", 1, "'terrain.tiles' must be a whole number"},
    {"FractionalSeed", "level1.toml", "seed = 7", "seed = 7.5", 1, "'terrain.seed' must be a whole number"},
    {"TinyRoadStep", "level1.toml", "step = 1.0 ", "step = 1e-5 ", 1, "'road.step' must be a number from 0.1"},
    {"RoadWidthAsText", "level1.toml", "width = 12.0 ", "width = \"wide\" ", 1, "'road.width' must be a number"},
    {"TooFewGridSlots", "level1.toml", "slots = 6", "slots = 3", 1, "'start_grid.slots' must be a whole number from 5"},
    {"TinyCheckpointSpacing", "level1.toml", "spacing = 300.0", "spacing = 0.01", 1,
     "'checkpoints.spacing' must be a number from 10"},
    {"NoRoute", "level1.toml", "[route]", "[old_route]", 1, "route.waypoints needs at least four points"},
    {"WaypointNaN", "level1.toml", "[-250.0, -400.0],", "[nan, -400.0],", 1, "'route.waypoints[0][0]'"},
    {"NotToml", "level1.toml", "[terrain]", "[terrain", 1, "level1.toml"},
    {"DriveMassNaN", "vehicles.toml", "mass = 350.0", "mass = nan", 1, "'base.drive.mass' must be"},
    {"HugeTopSpeed", "vehicles.toml", "top_speed = 182.5", "top_speed = 1e30", 1, "'base.drive.top_speed' must be"},
    {"TopSpeedAsText", "vehicles.toml", "top_speed = 182.5", "top_speed = \"fast\"", 1, "'base.drive.top_speed' must be"},
    {"FiveOpponents", "vehicles.toml", "[[opponents]]                    # DodgeOpponent4, \"Alex\"", "[[opponents]]\n[[opponents]]", 1,
     "'opponents' must list four opponents"},
    {"GateWidthNaN", "level1_race.toml", "width = 16.0", "width = nan", 0,
     "'gates.width' must be a positive number up to 1000000; keeping the built-in value"},
    {"DailyWaitNaN", "main_menu.toml", "daily_wait_ms = 86400000", "daily_wait_ms = nan", 0,
     "'rewards.daily_wait_ms' must be a positive number"},
    {"TimedWaitNegative", "main_menu.toml", "timed_chest_wait_ms = 14400000", "timed_chest_wait_ms = -5", 0,
     "'rewards.timed_chest_wait_ms' must be a positive number"},
};

void PrintTo(const BadAsset& bad, std::ostream* out) { *out << bad.name; }

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program on `assets` with the given arguments; a watchdog ends a run that would hang.
testing_support::GameRun RunGame(const fs::path& assets, const std::string& arguments) {
  return testing_support::RunGameProgram(DUSTLINE_EXE, arguments, "DUSTLINE_ASSET_DIR=" + assets.string(), 60);
}

class BadAssets : public testing::TestWithParam<BadAsset> {
 protected:
  // A copy of the game's data with the case's one change.
  fs::path BrokenAssets() {
    const BadAsset& bad = GetParam();
    const fs::path assets = folder_.path() / "assets";
    const auto& real = host::AssetFolderLookup().folder;
    EXPECT_TRUE(real.has_value());
    if (real) fs::copy(*real, assets, fs::copy_options::recursive);
    const fs::path file = assets / bad.file;
    std::string text = ReadText(file);
    const size_t at = text.find(bad.line);
    EXPECT_NE(at, std::string::npos) << bad.file << " no longer holds \"" << bad.line << "\"";
    if (at != std::string::npos) text.replace(at, std::string(bad.line).size(), bad.becomes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return assets;
  }
  std::string DataDir() const { return " --data-dir " + (folder_.path() / "data").string(); }

  testing_support::TempFolder folder_{"bad-assets"};
};

TEST_P(BadAssets, TheSceneEndsWithTheSettingsNameAndItsExitCode) {
  const BadAsset& bad = GetParam();
  // The menu's data is read by the menu, everything else by the level.
  const std::string scene = std::string(bad.file) == "main_menu.toml" ? "'Main Menu'" : "Level1";
  const testing_support::GameRun run = RunGame(BrokenAssets(), "--headless --scene " + scene + " --seconds 2" + DataDir());
  EXPECT_EQ(run.exitCode, bad.exitCode) << run.output;
  EXPECT_NE(run.output.find(bad.message), std::string::npos) << run.output;
  if (bad.exitCode == 1) {
    EXPECT_NE(run.output.find(kTrackFails), std::string::npos) << run.output;
  }
  EXPECT_LT(run.seconds, 30.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadAssets, testing::ValuesIn(kBadAssets),
                         [](const auto& test) { return std::string(test.param.name); });

// The player meets broken track data only when the race loads behind the loading screen.
class BadAssetsFromTheMenu : public BadAssets {};

TEST_P(BadAssetsFromTheMenu, StartingARaceEndsTheProgramWithTheMessage) {
  const fs::path script = folder_.path() / "start.script";
  std::ofstream(script) << "set-store AskName 1\nwait 0.2\nclick MenuCanvas/ModePanel/Card/RaceMode\n"
                           "click MenuCanvas/ModePanel/Next\nclick MenuCanvas/VehiclePanel/Vehicle1Play/PlayButton\n"
                           "wait-scene Level1\nwait 1\n";
  const testing_support::GameRun run = RunGame(BrokenAssets(), "--headless --script " + script.string() + DataDir());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find(kTrackFails), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadAssetsFromTheMenu, testing::Values(kBadAssets[0], kBadAssets[13]),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

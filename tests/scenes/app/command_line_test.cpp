// Runs the game program itself, headless, the way CI and support would.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "support/temp_folder.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

RunResult RunGame(const std::string& arguments, const std::string& environment = "") {
  const std::string command = environment + "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + DUSTLINE_EXE +
                              " " + arguments + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string WriteScript(const testing_support::TempFolder& folder, const std::string& text) {
  const auto path = folder.path() / "test.script";
  std::ofstream(path) << text;
  return path.string();
}

class CommandLineTest : public ::testing::Test {
 protected:
  testing_support::TempFolder data{"cli"};
  std::string DataDir() const { return " --data-dir " + data.path().string(); }
};

TEST_F(CommandLineTest, HeadlessRunForTwoSecondsExitsCleanly) {
  const RunResult run = RunGame("--headless --seconds 2" + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(data.path() / "progress.db"));
}

// The game's debug lines ("call ad is : 0" every frame of a race) stay out of the terminal and
// go to the log file in $XDG_STATE_HOME/dustline; --verbose prints them as well.
TEST_F(CommandLineTest, DebugLinesGoToTheLogFileAndOnlyVerboseRunsPrintThem) {
  testing_support::TempFolder state("state");
  const std::string env = "XDG_STATE_HOME=" + state.path().string() + " ";
  const std::string race = "--headless --scene Level1 --scene-mode race --seconds 2" + DataDir();
  const RunResult quiet = RunGame(race, env);
  ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
  EXPECT_EQ(quiet.output.find("call ad is"), std::string::npos) << quiet.output;
  std::ifstream file(state.path() / "dustline" / "dustline.log");
  const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(logged.find(" debug call ad is : 0"), std::string::npos);

  const RunResult verbose = RunGame(race + " --verbose", env);
  EXPECT_NE(verbose.output.find("call ad is : 0"), std::string::npos);
}

TEST_F(CommandLineTest, UnknownFlagsAndBadValuesPrintUsageAndExitTwo) {
  for (const char* arguments : {"--no-such-flag", "--rules fast", "--vehicle 3", "--seconds -1",
                                "--resolution 12x", "--headless --offscreen"}) {
    const RunResult run = RunGame(std::string(arguments) + " --headless" + DataDir());
    EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("usage"), std::string::npos) << arguments << "\n" << run.output;
  }
}

TEST_F(CommandLineTest, ScriptExpectationsPassOnAFreshStore) {
  const std::string script = WriteScript(data, "# fresh install\nwait 0.5\nexpect-store Coins 0\nquit\n");
  const RunResult run = RunGame("--headless --script " + script + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(CommandLineTest, AFailedExpectationNamesItsLineAndExitsNonZero) {
  const std::string script = WriteScript(data, "wait 0.1\n\nexpect-store Coins 500\nquit\n");
  const RunResult run = RunGame("--headless --script " + script + DataDir());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("script line 3"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("found '0'"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, AScriptWithAnUnknownCommandIsRejectedBeforeTheGameStarts) {
  const std::string script = WriteScript(data, "wait 1\njump 3\n");
  const RunResult run = RunGame("--headless --script " + script + DataDir());
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, DumpWritesTheSceneTree) {
  const auto dump = data.path() / "dump.json";
  const std::string script = WriteScript(data, "wait 0.2\ndump " + dump.string() + "\n");
  const RunResult run = RunGame("--headless --script " + script + DataDir());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"scene\": \"Main Menu\""), std::string::npos);
  EXPECT_NE(text.find("\"objects\""), std::string::npos);
  EXPECT_NE(text.find("\"activeInHierarchy\""), std::string::npos);
}

// The headless demo of scripts/play races on a folder of its own: the player's saved progress,
// wherever the environment says it is, comes out byte for byte as it went in.
TEST_F(CommandLineTest, TheDemoRaceLeavesThePlayersSaveUntouched) {
  const auto save = data.path() / "player";
  const std::string seed = WriteScript(data, "set-store Coins 1234\nquit\n");
  ASSERT_EQ(RunGame("--headless --data-dir " + save.string() + " --script " + seed).exitCode, 0);
  const auto readSave = [&] {
    std::ifstream in(save / "progress.db", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string before = readSave();
  ASSERT_FALSE(before.empty());

  const auto report = data.path() / "demo.json";
  const std::string command = "DUSTLINE_DATA_DIR=" + save.string() + " XDG_DATA_HOME=" + save.string() +
                              " SDL_VIDEODRIVER=offscreen " + DUSTLINE_SOURCE_DIR +
                              "/scripts/demo " + DUSTLINE_EXE + " " + report.string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(report)) << "the demo wrote its report";
  EXPECT_EQ(readSave(), before) << "the player's store is untouched";
  std::ifstream written(report);
  const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"coinsBefore\": 0"), std::string::npos) << "the demo started from an empty store: " << text;
  EXPECT_EQ(text.find("\"coinsAfter\": 0"), std::string::npos) << "the finished race paid into the demo's store: " << text;
}

}  // namespace

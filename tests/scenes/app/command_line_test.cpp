// Runs the game program itself, headless, the way CI and support would.

#include <gtest/gtest.h>

#include <fstream>
#include <string>


#include "support/game_program.h"
#include "support/temp_folder.h"

namespace {

using testing_support::RunGame;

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
  const testing_support::ProgramRun run = RunGame("--headless --seconds 2" + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(data.path() / "progress.db"));
}

TEST_F(CommandLineTest, UnknownFlagsAndBadValuesPrintUsageAndExitTwo) {
  for (const char* arguments : {"--no-such-flag", "--rules fast", "--vehicle 3", "--seconds -1",
                                "--resolution 12x", "--headless --offscreen", "--max-frame-seconds 0",
                                "--max-frame-seconds -2"}) {
    const testing_support::ProgramRun run = RunGame(std::string(arguments) + " --headless" + DataDir());
    EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("usage"), std::string::npos) << arguments << "\n" << run.output;
  }
}

TEST_F(CommandLineTest, FrameStatisticsArePrintedAtExitWithoutTheFirstFrame) {
  const testing_support::ProgramRun run = RunGame("--headless --seconds 1 --frame-stats" + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("frames: 59 after the first, median "), std::string::npos) << run.output;
}

// Any real frame takes longer than a microsecond, so the second frame already ends the run.
TEST_F(CommandLineTest, AFrameOverTheWatchdogsLimitEndsTheRunWithExitCodeOne) {
  const testing_support::ProgramRun run = RunGame("--headless --seconds 5 --max-frame-seconds 0.000001" + DataDir());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("frame 1 took "), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, ScriptExpectationsPassOnAFreshStore) {
  const std::string script = WriteScript(data, "# fresh install\nwait 0.5\nexpect-store Coins 0\nquit\n");
  const testing_support::ProgramRun run = RunGame("--headless --script " + script + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(CommandLineTest, AFailedExpectationNamesItsLineAndExitsNonZero) {
  const std::string script = WriteScript(data, "wait 0.1\n\nexpect-store Coins 500\nquit\n");
  const testing_support::ProgramRun run = RunGame("--headless --script " + script + DataDir());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("script line 3"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("found '0'"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, AScriptWithAnUnknownCommandIsRejectedBeforeTheGameStarts) {
  const std::string script = WriteScript(data, "wait 1\njump 3\n");
  const testing_support::ProgramRun run = RunGame("--headless --script " + script + DataDir());
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, DumpWritesTheSceneTree) {
  const auto dump = data.path() / "dump.json";
  const std::string script = WriteScript(data, "wait 0.2\ndump " + dump.string() + "\n");
  const testing_support::ProgramRun run = RunGame("--headless --script " + script + DataDir());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"scene\": \"Main Menu\""), std::string::npos);
  EXPECT_NE(text.find("\"objects\""), std::string::npos);
  EXPECT_NE(text.find("\"activeInHierarchy\""), std::string::npos);
}

}  // namespace

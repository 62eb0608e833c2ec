// Runs the game program itself, headless, the way CI and support would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "host/core/log.h"
#include "host/store/key_value_store.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

using RunResult = testing_support::GameRun;

// The watchdog ends a run that a refused flag would otherwise have let go on without end.
RunResult RunGame(const std::string& arguments, const std::string& environment = "") {
  return testing_support::RunGameProgram(DUSTLINE_EXE, arguments, environment);
}

// Each call overwrites test.script, so a folder holds one script at a time. The temporary stream
// closes at the end of its statement, which puts the whole text on disk before the game is
// started.
std::string WriteScript(const testing_support::TempFolder& folder, const std::string& text) {
  const auto path = folder.path() / "test.script";
  std::ofstream(path) << text;
  return path.string();
}

// Every test gets a data folder of its own, so the game starts on an empty store unless the test
// fills it first.
class CommandLineTest : public ::testing::Test {
 protected:
  testing_support::TempFolder data{"cli"};
  // Begins with a space so that it can be appended directly to other arguments.
  std::string DataDir() const { return " --data-dir " + data.path().string(); }
};

TEST_F(CommandLineTest, HeadlessRunForTwoSecondsExitsCleanly) {
  const RunResult run = RunGame("--headless --seconds 2" + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The store's file shows that the run really used the folder given on the command line.
  EXPECT_TRUE(std::filesystem::exists(data.path() / "progress.db"));
}

// The game's debug lines stay out of the terminal and go to the log file in
// $XDG_STATE_HOME/dustline; --verbose prints them, the per-frame ones ("call ad is : 0" every
// frame of a race) included.
// SDL, the sound mixer, fontconfig and the sixty-odd display, input, codec and font libraries
// under them are loaded only when a backend, a sound device or the typeface is first wanted: a
// headless run draws nothing and stays silent, so it never pays for loading them. The dynamic loader's own list of the files it opens
// (LD_DEBUG=files) shows which were loaded.
TEST_F(CommandLineTest, OnlyARunThatDrawsLoadsSdlTheMixerAndFontconfig) {
  struct Case {
    const char* backend;
    bool loadsSdl;
  };
  for (const Case& c : {Case{"--headless", false}, Case{"--offscreen", true}}) {
    const RunResult run = RunGame(std::string(c.backend) + " --seconds 0.1" + DataDir(), "LD_DEBUG=files");
    ASSERT_EQ(run.exitCode, 0) << c.backend << "\n" << run.output;
    ASSERT_NE(run.output.find("file=libstdc++"), std::string::npos) << "no loader listing for " << c.backend;
    EXPECT_EQ(run.output.find("file=libSDL2-2.0") != std::string::npos, c.loadsSdl) << c.backend;
    EXPECT_EQ(run.output.find("file=libSDL2_mixer") != std::string::npos, c.loadsSdl) << c.backend;
    EXPECT_EQ(run.output.find("file=libfontconfig") != std::string::npos, c.loadsSdl) << c.backend;
  }
}

// The game's debug lines stay out of the terminal and go to the log file in
// $XDG_STATE_HOME/dustline; --verbose prints them, the per-frame ones ("call ad is : 0" every
// frame of a race) included.
TEST_F(CommandLineTest, DebugLinesGoToTheLogFileAndOnlyVerboseRunsPrintThem) {
  testing_support::TempFolder state("state");
  const std::string env = "XDG_STATE_HOME=" + state.path().string() + " ";
  const std::string race = "--headless --scene Level1 --scene-mode race --seconds 2" + DataDir();
  const RunResult quiet = RunGame(race, env);
  ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
  EXPECT_EQ(quiet.output.find("call ad is"), std::string::npos) << quiet.output;
  EXPECT_EQ(quiet.output.find("game data: "), std::string::npos) << quiet.output;
  // Read before the verbose run starts, so these lines can only come from the quiet one.
  std::ifstream file(state.path() / "dustline" / "dustline.log");
  const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(logged.find(" info game data: "), std::string::npos) << logged;
  EXPECT_NE(logged.find(" debug Ad: banner shown?"), std::string::npos) << logged;

  const RunResult verbose = RunGame(race + " --verbose", env);
  EXPECT_NE(verbose.output.find("game data: "), std::string::npos);
  EXPECT_NE(verbose.output.find("call ad is : 0"), std::string::npos);
}

TEST_F(CommandLineTest, UnknownFlagsAndBadValuesPrintUsageAndExitTwo) {
  // NaN needs its own cases because every ordered comparison with it is false, so a check such as
  // "less than zero" alone lets it through. The long seed is 2^64, one more than an unsigned
  // 64-bit number can hold.
  for (const char* arguments :
       {"--no-such-flag", "--rules fast", "--vehicle 3", "--seconds -1", "--resolution 12x", "--headless --offscreen",
        "--max-frame-seconds 0", "--max-frame-seconds -2", "--max-frame-seconds nan", "--seconds nan", "--seconds inf", "--seconds 1e300",
        "--at nan", "--clock-offset nan", "--clock-offset -inf", "--clock-offset 1e300", "--seed -1",
        "--seed 18446744073709551616", "--seed 12abc", "--seed ''", "--data-dir ''"}) {
    // --headless is added to every case, so a flag accepted by mistake does not open a window.
    const RunResult run = RunGame(std::string(arguments) + " --headless" + DataDir());
    // Exit code 2 stands for a refused command line or script; a run that started and then failed
    // ends with 1.
    EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("usage"), std::string::npos) << arguments << "\n" << run.output;
  }
}

TEST_F(CommandLineTest, TheLargestSeedIsTaken) {
  // This is 2^64 - 1, the upper edge of the range; the next number up is among the refused values
  // above.
  const RunResult run = RunGame("--headless --seconds 0.2 --seed 18446744073709551615" + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(CommandLineTest, AReportThatCannotBeWrittenFailsTheRun) {
  // Two different failures: the missing folder already stops the file from being opened, while
  // /dev/full opens normally and refuses the data with "no space left", which shows only if the
  // result of writing is checked.
  for (const std::string& report : {(data.path() / "missing-folder" / "report.json").string(), std::string("/dev/full")}) {
    const RunResult run = RunGame("--headless --scene Level1 --seconds 1 --report " + report + DataDir());
    EXPECT_EQ(run.exitCode, 1) << report << "\n" << run.output;
    EXPECT_NE(run.output.find("race report: cannot write " + report), std::string::npos) << run.output;
    // A failed report must not also be announced as written.
    EXPECT_EQ(run.output.find("written"), std::string::npos) << run.output;
  }
}

// A name edited into the store need not be UTF-8; the report and the dump still come out whole.
TEST_F(CommandLineTest, AStoredNameThatIsNotUtf8StillGivesValidReportsAndDumps) {
  host::LogBuffer::SetEcho(false);
  // Three kinds of broken UTF-8: \xff is not valid anywhere, \xc3 opens a two-byte character but
  // is followed by "(", and \xe2\x82 is a three-byte character cut off by the end of the name.
  host::KeyValueStore::OpenInFolder(data.path())->SetString("Name", "Du\xffne \xc3(Rider\xe2\x82");
  const auto report = data.path() / "report.json";
  const auto dump = data.path() / "dump.json";
  const std::string script = WriteScript(data, "wait 1.5\ndump " + dump.string() + "\nquit\n");
  const RunResult run =
      RunGame("--headless --scene Level1 --script " + script + " --report " + report.string() + DataDir());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const auto& file : {report, dump}) {
    std::ifstream in(file);
    // With exceptions turned off a parse error gives a discarded value, so the check below can
    // name the file. The parser also rejects invalid UTF-8, so raw bytes copied through would fail
    // here.
    const auto parsed = nlohmann::json::parse(in, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << file;
  }
  std::ifstream in(report);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each broken sequence becomes one U+FFFD, the bytes ef bf bd. The "(" after \xc3 survives, and
  // the two bytes cut off at the end give a single mark, not two.
  EXPECT_NE(text.find("Du\xef\xbf\xbdne \xef\xbf\xbd(Rider\xef\xbf\xbd"), std::string::npos) << text;
}

TEST_F(CommandLineTest, FrameStatisticsArePrintedAtExitWithoutTheFirstFrame) {
  const RunResult run = RunGame("--headless --seconds 1 --frame-stats" + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // One simulated second makes 60 frames; leaving out the first gives 59.
  EXPECT_NE(run.output.find("frames: 59 after the first, median "), std::string::npos) << run.output;
}

// Any real frame takes longer than a microsecond, so the second frame already ends the run.
TEST_F(CommandLineTest, AFrameOverTheWatchdogsLimitEndsTheRunWithExitCodeOne) {
  const RunResult run = RunGame("--headless --seconds 5 --max-frame-seconds 0.000001" + DataDir());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  // Frames are numbered from 0, so the second one is frame 1.
  EXPECT_NE(run.output.find("frame 1 took "), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, ScriptExpectationsPassOnAFreshStore) {
  // The script is what ends this run, through its quit command, as no --seconds is given. Lines
  // beginning with # are skipped.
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
  // A script that cannot be read as commands gives 2 like a bad flag, not the 1 of an expectation
  // that failed during play.
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, DumpWritesTheSceneTree) {
  const auto dump = data.path() / "dump.json";
  // There is no quit here: the run is expected to end by itself once the last command is done.
  const std::string script = WriteScript(data, "wait 0.2\ndump " + dump.string() + "\n");
  const RunResult run = RunGame("--headless --script " + script + DataDir());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without --scene the game opens on the main menu, so that is the scene in the dump.
  EXPECT_NE(text.find("\"scene\": \"Main Menu\""), std::string::npos);
  EXPECT_NE(text.find("\"objects\""), std::string::npos);
  EXPECT_NE(text.find("\"activeInHierarchy\""), std::string::npos);
}

// The headless demo of scripts/play races on a folder of its own: the player's saved progress,
// wherever the environment says it is, comes out byte for byte as it went in.
TEST_F(CommandLineTest, TheDemoRaceLeavesThePlayersSaveUntouched) {
  const auto save = data.path() / "player";
  // A first run of the game itself creates the player's store and puts 1234 coins in it, which
  // makes it easy to tell from the demo's empty one.
  const std::string seed = WriteScript(data, "set-store Coins 1234\nquit\n");
  ASSERT_EQ(RunGame("--headless --data-dir " + save.string() + " --script " + seed).exitCode, 0);
  // Reads the file anew on each call, in binary, so the comparison covers every byte.
  const auto readSave = [&] {
    std::ifstream in(save / "progress.db", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string before = readSave();
  // A file that cannot be opened reads as an empty string, and two empty strings would count as
  // "untouched" below.
  ASSERT_FALSE(before.empty());

  const auto report = data.path() / "demo.json";
  // Both variables that can name a data folder point at the player's save, so a demo that followed
  // either one would be caught changing it.
  const std::string command = "DUSTLINE_DATA_DIR=" + save.string() + " XDG_DATA_HOME=" + save.string() +
                              " SDL_VIDEODRIVER=offscreen " + DUSTLINE_SOURCE_DIR +
                              "/scripts/demo " + DUSTLINE_EXE + " " + report.string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(report)) << "the demo wrote its report";
  EXPECT_EQ(readSave(), before) << "the player's store is untouched";
  std::ifstream written(report);
  const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  // Zero rather than 1234 shows that the demo did not read the player's store.
  EXPECT_NE(text.find("\"coinsBefore\": 0"), std::string::npos) << "the demo started from an empty store: " << text;
  EXPECT_EQ(text.find("\"coinsAfter\": 0"), std::string::npos) << "the finished race paid into the demo's store: " << text;
}

}  // namespace

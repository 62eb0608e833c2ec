// Log levels: the buffer and the log file get every line, the terminal only warnings and errors
// unless verbose; the file rotates once it grows past its size.

#include "host/core/log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace host {
namespace {

// A file that cannot be opened reads as an empty string, so a check that some text is absent also
// passes for a missing file.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What reaches stderr while `body` runs.
template <typename Body>
std::string CaptureStderr(const testing_support::TempFolder& folder, Body body) {
  const auto file = folder.path() / "stderr.txt";
  // Pushes out text buffered earlier, which would otherwise land in the capture.
  std::fflush(stderr);
  // A second descriptor for the real stderr, kept so that it can be put back after the capture.
  const int saved = dup(fileno(stderr));
  // Mode "w" empties the file, so a second capture in the same test holds only its own output.
  std::FILE* capture = std::fopen(file.c_str(), "w");
  dup2(fileno(capture), fileno(stderr));
  body();
  // Must come before stderr is put back, or text still buffered from body would go to the terminal
  // and be missing from the result.
  std::fflush(stderr);
  dup2(saved, fileno(stderr));
  close(saved);
  std::fclose(capture);
  return ReadFile(file);
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogBuffer::Clear();
    LogBuffer::SetEcho(true);
  }
  // Buffer, echo, terminal level and log file are global, so they are put back here for the tests
  // that follow. The file is closed before the folder member is destroyed.
  void TearDown() override {
    LogFile::Close();
    LogBuffer::SetTerminalLevel(LogLevel::Warning);
    LogBuffer::SetEcho(false);
    LogBuffer::Clear();
  }
  // One line for each level, lowest first: plain Log writes at debug level.
  void OneOfEach() {
    Log("call ad is : 0");
    LogInfo("race report written");
    LogWarning("main menu data: 'layout.margin' is not a number; keeping the built-in value");
    LogError("cannot read script x");
  }
  testing_support::TempFolder folder{"log"};
};

TEST_F(LogTest, TheTerminalGetsWarningsAndErrorsOnlyUnlessVerbose) {
  const std::string quiet = CaptureStderr(folder, [&] { OneOfEach(); });
  // An exact match, so it also proves that the debug and info lines stayed off the terminal.
  EXPECT_EQ(quiet,
            "warning: main menu data: 'layout.margin' is not a number; keeping the built-in value\n"
            "error: cannot read script x\n");
  LogBuffer::SetTerminalLevel(LogLevel::Debug);
  const std::string verbose = CaptureStderr(folder, [&] { OneOfEach(); });
  EXPECT_NE(verbose.find("call ad is : 0\n"), std::string::npos) << verbose;
  EXPECT_NE(verbose.find("race report written\n"), std::string::npos) << verbose;
  // Two, because OneOfEach ran twice: the buffer also kept the line from the quiet run, where the
  // terminal did not show it.
  EXPECT_EQ(LogBuffer::Count("call ad is : 0"), 2u) << "the buffer keeps every line, without its level";
}

TEST_F(LogTest, TheFileGetsEveryLineWithItsTimeAndLevel) {
  LogBuffer::SetEcho(false);
  const auto file = folder.path() / "state" / "dustline.log";
  // The test does not create the "state" folder, so Open has to do it.
  ASSERT_TRUE(LogFile::Open(file));
  OneOfEach();
  LogFile::Close();
  const std::string text = ReadFile(file);
  for (const char* line : {" debug call ad is : 0\n", " info race report written\n", " warning main menu data",
                           " error cannot read script x\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_EQ(text.substr(0, 2), "20") << "each line starts with its UTC time: " << text;
  // A time such as 2031-05-06T07:08:09Z takes 20 characters, with the Z at index 19; fractions of
  // a second would move it.
  EXPECT_EQ(text[19], 'Z') << text;
}

TEST_F(LogTest, TheFileRotatesPastItsSizeAndKeepsOneOldGeneration) {
  LogBuffer::SetEcho(false);
  const auto file = folder.path() / "dustline.log";
  ASSERT_TRUE(LogFile::Open(file, 2048));
  const std::string line(100, 'x');
  for (int i = 0; i < 100; ++i) Log(line);  // about 12 kB in all
  LogFile::Close();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "dustline.log.1"));
  // The lines add up to several times the limit, so the file rotates repeatedly and each rotation
  // replaces the one old file.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "dustline.log.2"));
  EXPECT_LT(std::filesystem::file_size(file), 2048u);
  // The old file may pass the limit by the line that crossed it; 200 bytes leaves room for 100
  // characters plus time and level.
  EXPECT_LT(std::filesystem::file_size(folder.path() / "dustline.log.1"), 2048u + 200u);

  // A run that starts with a file past the size rotates it before writing.
  std::ofstream(file) << std::string(4096, 'y');
  // The unnamed stream above closes at the end of its statement, so all 4096 bytes are on disk
  // when Open looks at the size.
  ASSERT_TRUE(LogFile::Open(file, 2048));
  Log("fresh run");
  LogFile::Close();
  EXPECT_EQ(ReadFile(file).find('y'), std::string::npos);
  EXPECT_NE(ReadFile(file).find("fresh run"), std::string::npos);
}

// Two games running at once share the log file; each line must arrive whole, never spliced into
// the other game's line.
TEST_F(LogTest, TwoGamesWritingAtOnceLeaveWholeLines) {
  LogBuffer::SetEcho(false);
  const auto file = folder.path() / "dustline.log";
  constexpr int kLines = 50000;  // long enough for the two to overlap
  pid_t children[2] = {};
  for (int child = 0; child < 2; ++child) {
    children[child] = fork();
    ASSERT_GE(children[child], 0);
    if (children[child] == 0) {
      if (!LogFile::Open(file, 64u << 20)) _exit(2);
      const std::string body(child == 0 ? 37 : 53, child == 0 ? 'a' : 'b');
      for (int i = 0; i < kLines; ++i) Log(body);
      LogFile::Close();
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::istringstream lines(ReadFile(file));
  int whole = 0;
  for (std::string line; std::getline(lines, line);) {
    const size_t body = line.find(" debug ");
    ASSERT_NE(body, std::string::npos) << line;
    const std::string text = line.substr(body + 7);
    const bool oneGames = text == std::string(37, 'a') || text == std::string(53, 'b');
    ASSERT_TRUE(oneGames) << "a spliced line: " << line;
    ++whole;
  }
  EXPECT_EQ(whole, 2 * kLines);
}

}  // namespace
}  // namespace host

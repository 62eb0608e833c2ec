#pragma once
// Runs the game program itself, the way CI and support would: offscreen video, no sound card,
// its output (stdout and stderr together) collected, a watchdog against a run that would hang.

#include <string>

namespace testing_support {

struct GameRun {
  int exitCode = -1;   // -1 when it did not exit normally
  std::string output;  // stdout and stderr together
  double seconds = 0;  // wall-clock time of the run
};

enum class Output { Kept, Dropped };  ///< dropped: a long race's log goes nowhere

// `environment` is put before the command ("NAME=value ..."); arguments go through the shell.
GameRun RunGameProgram(const std::string& program, const std::string& arguments, const std::string& environment = "",
                       int watchdogSeconds = 120, Output output = Output::Kept);

}  // namespace testing_support

#pragma once
// Runs the game program itself, offscreen and without a sound card, the way CI and support
// would, and gives back its exit code and (when asked for) everything it printed.

#include <string>

namespace testing_support {

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together; empty when not kept
  double seconds = 0;  // wall-clock time the run took
};

struct ProgramOptions {
  std::string environment;  // extra "NAME=value " words before the program
  bool keepOutput = true;   // false: a long race's log goes nowhere
  // A watchdog: a run that a refused flag or a hang would let go on without end is stopped.
  int watchdogSeconds = 300;
};

ProgramRun RunGame(const std::string& arguments, const ProgramOptions& options = {});

}  // namespace testing_support

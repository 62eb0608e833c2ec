#pragma once
#include <optional>
#include <string>

#include "host/platform/app_options.h"
#include "scenes/launch_options.h"

namespace app {

struct CommandLine {
  host::AppOptions app;
  scenes::LaunchOptions game;
  bool verbose = false;  ///< the terminal gets the debug lines too, not only warnings and errors
  bool windowGiven = false;  ///< --resolution or --fullscreen: they win over the player's settings
};

// Parses argv. On --help, --version, an unknown flag or a bad value it prints to the console and
// returns the exit code to end with (0 for --help and --version, 2 otherwise).
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace app

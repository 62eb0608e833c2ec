/*
 * Builds one shell command, runs it through popen, and returns its output, exit code and duration.
 */
#include "support/game_program.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace testing_support {

ProgramRun RunGame(const std::string& arguments, const ProgramOptions& options) {
  // No space is added after options.environment, so a non-empty value must end in one. The SDL
  // settings follow it and win over the same names there.
  const std::string command = options.environment + "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout " +
                              std::to_string(options.watchdogSeconds) + " " + DUSTLINE_EXE + " " + arguments + (options.keepOutput ? " 2>&1" : " >/dev/null 2>&1");
  const auto start = std::chrono::steady_clock::now();
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // When the watchdog fires, `timeout` itself exits normally with 124, so that run reports 124
  // rather than -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

}  // namespace testing_support

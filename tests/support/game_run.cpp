/*
 * Puts a shell command together, reads its output through a pipe until it closes, then takes the
 * exit status and the elapsed time.
 */
#include "support/game_run.h"

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

namespace testing_support {

GameRun RunGameProgram(const std::string& program, const std::string& arguments, const std::string& environment,
                       int watchdogSeconds, Output output) {
  // The space after `environment` lets it be empty or lack a trailing blank. The redirection comes
  // last and applies to the whole command.
  const std::string command = environment + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout " +
                              std::to_string(watchdogSeconds) + " " + program + " " + arguments +
                              (output == Output::Kept ? " 2>&1" : " >/dev/null 2>&1");
  const auto start = std::chrono::steady_clock::now();
  GameRun result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
  // Called only after the output has been read to its end, so the program cannot block on a full
  // pipe while pclose waits for it.
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace testing_support

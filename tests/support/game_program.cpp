#include "support/game_program.h"

#include <array>
#include <cstdio>

#include <sys/wait.h>

namespace testing_support {

ProgramRun RunGame(const std::string& arguments, const ProgramOptions& options) {
  const std::string command = options.environment + "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                              DUSTLINE_EXE + " " + arguments + (options.keepOutput ? " 2>&1" : " >/dev/null 2>&1");
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace testing_support

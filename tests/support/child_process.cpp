/*
 * Runs a second copy of the current program and collects its results. SpawnSelf starts it, RunSelf
 * adds the wait for its exit code, and ReadReport takes fixed-size values from a pipe.
 */
#include "support/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace testing_support {

pid_t SpawnSelf(const Environment& extra) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
  for (const auto& [name, value] : extra) variables.push_back(name + "=" + value);
  // envp points into the strings of `variables`, so that vector must be complete before this loop
  // and must outlive the spawn.
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  char program[] = "/proc/self/exe";
  char* argv[] = {program, nullptr};
  pid_t pid = -1;
  return posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) == 0 ? pid : -1;
}

int RunSelf(const Environment& extra) {
  const pid_t pid = SpawnSelf(extra);
  if (pid <= 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ReadReport(int fd, int32_t* value) {
  char buffer[sizeof(int32_t)];
  size_t got = 0;
  while (got < sizeof buffer) {
    const ssize_t n = read(fd, buffer + got, sizeof buffer - got);
    // An interrupted read is retried; an end of file after, say, two of the four bytes returns
    // false and leaves *value untouched.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  std::memcpy(value, buffer, sizeof buffer);
  return true;
}

void KilledChild::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, &status_, 0);
  // Forgetting the reaped pid makes the destructor's later Kill() do nothing, so a reused pid is
  // not signalled.
  pid_ = -1;
}

}  // namespace testing_support

#pragma once
// Tests that need a second process start their own program again with a few extra environment
// variables; a hook that runs before main() sees them and does the child's work instead.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts this program again with the current environment plus `extra`; -1 when it cannot.
pid_t SpawnSelf(const Environment& extra);
// Starts this program again and waits for it: its exit code, or -1 when it did not exit normally.
int RunSelf(const Environment& extra);

// Reads one 32-bit report from a pipe; false at its end.
bool ReadReport(int fd, int32_t* value);

// A child that is killed with SIGKILL and reaped however the test leaves.
class KilledChild {
 public:
  explicit KilledChild(pid_t pid) : pid_(pid) {}
  ~KilledChild() { Kill(); }
  KilledChild(const KilledChild&) = delete;
  KilledChild& operator=(const KilledChild&) = delete;
  void Kill();
  int status() const { return status_; }

 private:
  pid_t pid_;
  int status_ = 0;
};

}  // namespace testing_support

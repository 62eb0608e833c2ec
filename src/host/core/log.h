#pragma once
// The engine's debug log: every line goes to stderr and into a ring buffer that tests and
// automation scripts read. Nothing here is ever shown to the player.

#include <string>
#include <string_view>
#include <vector>

namespace host {

void Log(std::string_view line);

// Lines written every frame are debug lines: off unless DUSTLINE_DEBUG_LOG is set to something
// other than 0 (or a caller turns them on), and checked before the line is even built:
//   if (host::DebugLogEnabled()) host::Log(...);
bool DebugLogEnabled();
void SetDebugLog(bool on);

class LogBuffer {
 public:
  static constexpr size_t kCapacity = 4096;
  static std::vector<std::string> Lines();             // oldest first
  static bool Contains(std::string_view fragment);     // any buffered line contains it
  static size_t Count(std::string_view exactLine);
  static void Clear();
  static void SetEcho(bool toStderr);                  // tests turn the stderr copy off
};

}  // namespace host

#pragma once
// The engine's log. Every line goes into a ring buffer that tests and automation scripts read,
// and into the log file when one is open (every level). The terminal gets warnings and errors
// only, unless it is made verbose (--verbose), when it gets everything. Nothing here is ever
// shown to the player.
//
// Log() is the debug level: the game's own running commentary ("call ad is : 0").

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Debug, Info, Warning, Error };

void Log(std::string_view line);  // debug
void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void LogAt(LogLevel level, std::string_view line);

std::string_view LogLevelName(LogLevel level);  // "debug", "info", "warning", "error"

// Lines written every frame are debug lines too, but they are not even built unless asked for:
// DUSTLINE_DEBUG_LOG set to something other than 0, --verbose, or a caller turning them on:
//   if (host::DebugLogEnabled()) host::Log(...);
bool DebugLogEnabled();
void SetDebugLog(bool on);

class LogBuffer {
 public:
  static constexpr size_t kCapacity = 4096;
  static std::vector<std::string> Lines();             // oldest first, without level
  static bool Contains(std::string_view fragment);     // any buffered line contains it
  static size_t Count(std::string_view exactLine);
  static void Clear();
  static void SetEcho(bool toStderr);                  // tests turn the stderr copy off
  // The lowest level that reaches stderr (Warning unless verbose).
  static void SetTerminalLevel(LogLevel level);
  static LogLevel TerminalLevel();
};

// The log file: every line of every level, with its UTC time and level. When the file grows
// past `maxBytes` it is rotated (the old one kept as "<name>.1", one generation), also when a
// run starts with a file already that large, so it stays small however long the game runs.
class LogFile {
 public:
  static bool Open(const std::filesystem::path& file, uint64_t maxBytes = kDefaultMaxBytes);
  static void Close();
  static bool IsOpen();
  static std::filesystem::path Path();

  static constexpr uint64_t kDefaultMaxBytes = 1u << 20;  ///< 1 MiB
};

// Where the log file goes: $XDG_STATE_HOME/dustline, else ~/.local/state/dustline.
std::filesystem::path DefaultLogFolder();

}  // namespace host

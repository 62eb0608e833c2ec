#include "host/core/log.h"

#include "host/core/xdg_folder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <system_error>

namespace host {
namespace {

// Lines gather in `pending` and go to the file whole, one system call for many lines: two games
// running at once append to the same file, and a stdio buffer flushed mid-line would splice one
// game's half line into the other's.
struct FileState {
  std::FILE* handle = nullptr;  // unbuffered: `pending` is the buffer
  std::filesystem::path path;
  uint64_t bytes = 0;
  uint64_t maxBytes = LogFile::kDefaultMaxBytes;
  std::string pending;
};

constexpr size_t kPendingBytes = 4096;

void WritePending(FileState& f) {
  if (f.handle && !f.pending.empty()) std::fwrite(f.pending.data(), 1, f.pending.size(), f.handle);
  f.pending.clear();
}

void CloseFileHandle(FileState& f) {
  WritePending(f);
  if (f.handle) std::fclose(f.handle);
  f.handle = nullptr;
}

// Unset, empty and exactly "0" mean off; anything else, even "false", means on.
bool DebugRequestedByEnvironment() {
  const char* value = std::getenv("DUSTLINE_DEBUG_LOG");
  return value && *value && std::string_view(value) != "0";
}

struct LogState {
  ~LogState() { CloseFileHandle(file); }  // a run that never closes its log still writes it out
  std::deque<std::string> lines;
  bool echo = true;
  LogLevel terminalLevel = LogLevel::Warning;
  FileState file;
  bool debug = DebugRequestedByEnvironment();
};

// A function-local static is built on the first call, so code running during static initialisation
// can already log.
LogState& state() {
  static LogState instance;
  return instance;
}

void Remember(LogState& s, std::string_view line) {
  // Reuse the oldest line's storage once the ring is full.
  if (s.lines.size() >= LogBuffer::kCapacity) {
    std::string recycled = std::move(s.lines.front());
    s.lines.pop_front();
    recycled.assign(line);
    s.lines.push_back(std::move(recycled));
  } else {
    s.lines.emplace_back(line);
  }
}

// Written in one call: stderr is unbuffered, and each call is a system call.
void Echo(LogLevel level, std::string_view line) {
  std::string out;
  if (level >= LogLevel::Warning) {
    out.append(LogLevelName(level));
    out.append(": ");
  }
  out.append(line);
  out.push_back('\n');
  std::fwrite(out.data(), 1, out.size(), stderr);
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  const size_t n = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc);
  return {text.data(), n};
}

bool OpenFileHandle(FileState& f) {
  f.handle = std::fopen(f.path.c_str(), "ab");
  if (!f.handle) return false;
  std::setvbuf(f.handle, nullptr, _IONBF, 0);
  std::error_code error;
  const auto size = std::filesystem::file_size(f.path, error);
  f.bytes = error ? 0 : size;
  return true;
}

void Rotate(FileState& f) {
  CloseFileHandle(f);
  std::error_code error;
  std::filesystem::rename(f.path, std::filesystem::path(f.path.string() + ".1"), error);
  OpenFileHandle(f);
}

void WriteToFile(FileState& f, LogLevel level, std::string_view line) {
  if (!f.handle) return;
  const size_t before = f.pending.size();
  f.pending.append(UtcStamp());
  f.pending.push_back(' ');
  f.pending.append(LogLevelName(level));
  f.pending.push_back(' ');
  f.pending.append(line);
  f.pending.push_back('\n');
  f.bytes += f.pending.size() - before;
  // What matters survives a crash.
  if (level >= LogLevel::Warning || f.pending.size() >= kPendingBytes) WritePending(f);
  if (f.bytes >= f.maxBytes) Rotate(f);
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "debug";
}

void LogAt(LogLevel level, std::string_view line) {
  LogState& s = state();
  Remember(s, line);
  // The comparison relies on LogLevel being declared from least to most severe.
  if (s.echo && level >= s.terminalLevel) Echo(level, line);
  WriteToFile(s.file, level, line);
}

void Log(std::string_view line) { LogAt(LogLevel::Debug, line); }
void LogInfo(std::string_view line) { LogAt(LogLevel::Info, line); }
void LogWarning(std::string_view line) { LogAt(LogLevel::Warning, line); }
void LogError(std::string_view line) { LogAt(LogLevel::Error, line); }

// Only callers consult this flag; LogAt records debug lines whether it is set or not.
bool DebugLogEnabled() { return state().debug; }
void SetDebugLog(bool on) { state().debug = on; }

std::vector<std::string> LogBuffer::Lines() {
  const auto& lines = state().lines;
  return {lines.begin(), lines.end()};
}

// An empty fragment matches as soon as the buffer holds one line.
bool LogBuffer::Contains(std::string_view fragment) {
  for (const auto& line : state().lines) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

size_t LogBuffer::Count(std::string_view exactLine) {
  size_t n = 0;
  for (const auto& line : state().lines) n += (line == exactLine) ? 1 : 0;
  return n;
}

void LogBuffer::Clear() { state().lines.clear(); }
void LogBuffer::SetEcho(bool toStderr) { state().echo = toStderr; }
void LogBuffer::SetTerminalLevel(LogLevel level) { state().terminalLevel = level; }
LogLevel LogBuffer::TerminalLevel() { return state().terminalLevel; }

bool LogFile::Open(const std::filesystem::path& file, uint64_t maxBytes) {
  Close();
  FileState& f = state().file;
  f.path = file;
  // The floor keeps a tiny limit from rotating on nearly every line: 0 becomes 1024.
  f.maxBytes = std::max<uint64_t>(maxBytes, 1024);
  std::error_code error;
  // The error is ignored because a folder that can't be made shows up as a failed open just below.
  std::filesystem::create_directories(file.parent_path(), error);
  if (!OpenFileHandle(f)) {
    // Path() then reports an empty path, not a file that was never opened.
    f.path.clear();
    return false;
  }
  if (f.bytes >= f.maxBytes) Rotate(f);
  return f.handle != nullptr;
}

void LogFile::Close() {
  FileState& f = state().file;
  CloseFileHandle(f);
  f = FileState{};
}

bool LogFile::IsOpen() { return state().file.handle != nullptr; }
std::filesystem::path LogFile::Path() { return state().file.path; }

std::filesystem::path DefaultLogFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace host

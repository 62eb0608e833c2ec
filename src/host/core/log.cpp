#include "host/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace host {
namespace {

bool DebugRequestedByEnvironment() {
  const char* value = std::getenv("DUSTLINE_DEBUG_LOG");
  return value && *value && std::string_view(value) != "0";
}

struct LogState {
  std::deque<std::string> lines;
  bool echo = true;
  bool debug = DebugRequestedByEnvironment();
};

LogState& state() {
  static LogState instance;
  return instance;
}

}  // namespace

void Log(std::string_view line) {
  LogState& s = state();
  // Reuse the oldest line's storage once the ring is full, and write the echo in one call
  // (stderr is unbuffered: each call is a system call).
  if (s.lines.size() >= LogBuffer::kCapacity) {
    std::string recycled = std::move(s.lines.front());
    s.lines.pop_front();
    recycled.assign(line);
    s.lines.push_back(std::move(recycled));
  } else {
    s.lines.emplace_back(line);
  }
  if (s.echo) {
    std::string& stored = s.lines.back();
    stored.push_back('\n');
    std::fwrite(stored.data(), 1, stored.size(), stderr);
    stored.pop_back();
  }
}

bool DebugLogEnabled() { return state().debug; }
void SetDebugLog(bool on) { state().debug = on; }

std::vector<std::string> LogBuffer::Lines() {
  const auto& lines = state().lines;
  return {lines.begin(), lines.end()};
}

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

}  // namespace host

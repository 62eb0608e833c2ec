#include "host/core/log.h"

#include <cstdio>
#include <deque>

namespace host {
namespace {

struct LogState {
  std::deque<std::string> lines;
  bool echo = true;
};

LogState& state() {
  static LogState instance;
  return instance;
}

}  // namespace

void Log(std::string_view line) {
  LogState& s = state();
  if (s.echo) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  s.lines.emplace_back(line);
  if (s.lines.size() > LogBuffer::kCapacity) s.lines.pop_front();
}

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

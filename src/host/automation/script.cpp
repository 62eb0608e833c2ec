/*
 * Turns the text of an automation script into checked ScriptLines and keeps the table of commands
 * they are checked against. ParseScript walks the text line by line, splits each into a command
 * and its arguments, and looks the command up through ScriptCommands::Find, so commands must be
 * registered before parsing. The table is shared by the whole process and has no locking.
 */
#include "host/automation/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace host {
namespace {
// A static inside a function is built on first use, so Register works even from another file's
// static initializer. A map keeps its nodes in place, so an Entry pointer from Find outlives later
// registrations.
std::map<std::string, ScriptCommands::Entry, std::less<>>& table() {
  static std::map<std::string, ScriptCommands::Entry, std::less<>> commands;
  return commands;
}

std::string Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

// Splits on blanks; "a b" stays one argument.
bool SplitArguments(std::string_view text, std::vector<std::string>& out) {
  std::string current;
  bool quoted = false;
  // Set once an argument has begun, even by a quote alone: a "" b gives three arguments with an
  // empty middle one, while a run of blanks adds none.
  bool any = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) out.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) out.push_back(current);
  return !quoted;
}
}  // namespace

void ScriptCommands::Register(std::string name, int argCount, std::string usage, ScriptCommand handler) {
  table()[std::move(name)] = {argCount, std::move(usage), std::move(handler)};
}

const ScriptCommands::Entry* ScriptCommands::Find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  std::istringstream stream{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(stream, raw)) {
    ++number;
    const std::string line = Trim(raw);
    // '#' counts only as the first character; in "log a # b" it stays part of the text.
    if (line.empty() || line[0] == '#') continue;
    ScriptLine parsed;
    parsed.number = number;
    const size_t space = line.find_first_of(" \t");
    parsed.command = line.substr(0, space);
    parsed.rest = space == std::string::npos ? "" : Trim(line.substr(space));
    if (!SplitArguments(parsed.rest, parsed.args)) {
      script.error = fmt::format("line {}: unbalanced quotes", number);
      // Lines parsed before the error stay in the result, so an empty error is the only sign of a
      // complete parse.
      return script;
    }
    const ScriptCommands::Entry* entry = ScriptCommands::Find(parsed.command);
    if (!entry) {
      script.error = fmt::format("line {}: unknown command '{}'", number, parsed.command);
      return script;
    }
    if (entry->argCount >= 0 && static_cast<int>(parsed.args.size()) != entry->argCount) {
      script.error = fmt::format("line {}: usage: {}", number, entry->usage);
      return script;
    }
    script.lines.push_back(std::move(parsed));
  }
  return script;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

std::optional<double> ParseScriptNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use, so "1.5s" is caught by ptr != end; it
  // also reads "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsWrittenAsInteger(std::string_view text) {
  const size_t first = (!text.empty() && text[0] == '-') ? 1 : 0;
  // Turns away both an empty text and a lone '-'.
  if (first == text.size()) return false;
  for (size_t i = first; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

}  // namespace host

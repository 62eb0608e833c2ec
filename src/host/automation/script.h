#pragma once
// Automation scripts: one command per line, '#' starts a comment. Commands are looked up in a
// table that each module of the engine extends with its own (the UI adds "click", the renderer
// "screenshot", the store "set-store").

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct ScriptLine {
  int number = 0;                 // 1-based line in the file
  std::string command;
  std::vector<std::string> args;  // split on spaces; a double-quoted argument may hold spaces
  std::string rest;               // everything after the command, as written (for "type TEXT")
};

// What a command does with the run: finish at once, fail with a message, or wait until a
// condition holds (checked at the start of each later frame).
struct CommandOutcome {
  std::string error;                  // non-empty: the script fails here
  std::function<bool()> waitUntil;    // set: the next command waits for it
  std::string waitingFor;             // for the time-out message
  static CommandOutcome Done() { return {}; }
  static CommandOutcome Fail(std::string message) { return {std::move(message), nullptr, {}}; }
  static CommandOutcome Wait(std::function<bool()> until, std::string what) {
    return {{}, std::move(until), std::move(what)};
  }
};

using ScriptCommand = std::function<CommandOutcome(const ScriptLine&)>;

class ScriptCommands {
 public:
  // argCount: the exact number of arguments, or -1 for "any" (the handler checks).
  static void Register(std::string name, int argCount, std::string usage, ScriptCommand handler);
  struct Entry {
    int argCount;
    std::string usage;
    ScriptCommand handler;
  };
  static const Entry* Find(std::string_view name);
};

// Parses a script; a syntax error names its line.
struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::string error;
};
ParsedScript ParseScript(std::string_view text);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Arguments as commands read them: a finite number, or digits with an optional minus sign.
std::optional<double> ParseScriptNumber(std::string_view text);
bool IsWrittenAsInteger(std::string_view text);

}  // namespace host

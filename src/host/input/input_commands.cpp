/*
 * Translates script lines into calls on Input. Each handler parses its arguments first and fails
 * with a message before touching any input, so a bad line has no partial effect. Keys, touches,
 * pointer moves and text show up at the next BeginFrame, while an axis hold is stored at once.
 */
#include "host/input/input_commands.h"

#include <cstdlib>
#include <map>
#include <string>

#include "host/automation/script.h"
#include "host/input/input.h"

namespace host {
namespace {

CommandOutcome PressKeyCommand(const ScriptLine& line) {
  auto key = KeyFromName(line.args[0]);
  if (!key) return CommandOutcome::Fail("unknown key '" + line.args[0] + "'");
  // A tap reads as held for one frame and as up in the next, so the script needs no separate
  // release.
  Input::TapKey(*key);
  return CommandOutcome::Done();
}

CommandOutcome Hold(const ScriptLine& line) {
  auto value = ParseScriptNumber(line.args[1]);
  auto seconds = ParseScriptNumber(line.args[2]);
  if (!value || !seconds) return CommandOutcome::Fail("usage: hold AXIS VALUE SECONDS");
  Input::HoldAxis(line.args[0], static_cast<float>(*value), static_cast<float>(*seconds));
  return CommandOutcome::Done();
}

CommandOutcome TouchCommand(const ScriptLine& line) {
  // Only these three phases can be scripted; any other word gives the usage message.
  static const std::map<std::string, TouchPhase, std::less<>> phases = {
      {"begin", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"end", TouchPhase::Ended}};
  auto phase = phases.find(line.args[0]);
  auto x = ParseScriptNumber(line.args[1]);
  auto y = ParseScriptNumber(line.args[2]);
  if (phase == phases.end() || !x || !y) return CommandOutcome::Fail("usage: touch begin|move|end X Y");
  // The finger is optional and defaults to 0. atoi also gives 0 for text that is not a number.
  const int finger = line.args.size() > 3 ? std::atoi(line.args[3].c_str()) : 0;
  Input::TouchEvent(finger, phase->second, {static_cast<float>(*x), static_cast<float>(*y)});
  return CommandOutcome::Done();
}

CommandOutcome PointerCommand(const ScriptLine& line) {
  auto x = ParseScriptNumber(line.args[0]);
  auto y = ParseScriptNumber(line.args[1]);
  if (!x || !y) return CommandOutcome::Fail("usage: pointer X Y");
  Input::MoveMouse({static_cast<float>(*x), static_cast<float>(*y)});
  return CommandOutcome::Done();
}

}  // namespace

void RegisterInputCommands() {
  ScriptCommands::Register("key", 1, "key NAME", PressKeyCommand);
  ScriptCommands::Register("hold", 3, "hold AXIS VALUE SECONDS", Hold);
  ScriptCommands::Register("touch", -1, "touch begin|move|end X Y [FINGER]", TouchCommand);
  ScriptCommands::Register("pointer", 2, "pointer X Y", PointerCommand);
  ScriptCommands::Register("type", -1, "type TEXT", [](const ScriptLine& l) {
    // Takes the raw rest of the line instead of the split arguments.
    Input::TypeText(l.rest);
    return CommandOutcome::Done();
  });
}

}  // namespace host

// Automation scripts: any text parses into lines or a syntax error naming a line; nothing it
// holds crashes the parser, and every parsed line names a command the table knows.

#include <string>

#include "fuzz_input.h"
#include "host/automation/script.h"
#include "host/platform/host_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[maybe_unused]] static const bool registered = [] {
    host::RegisterHostCommands();
    return true;
  }();
  const host::ParsedScript script = host::ParseScript(fuzz::AsText(data, size));
  if (!script.error.empty()) return 0;
  int previous = 0;
  for (const host::ScriptLine& line : script.lines) {
    fuzz::Require(line.number > previous, "lines keep their order");
    previous = line.number;
    fuzz::Require(host::ScriptCommands::Find(line.command) != nullptr, "every parsed command is known");
  }
  return 0;
}

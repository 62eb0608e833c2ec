/*
 * Gathers the modules' script commands into one registration call and ties the end of a script to
 * Platform's quit state.
 */
#include "host/platform/host_commands.h"

#include "host/ads/ad_commands.h"
#include "host/automation/field_commands.h"
#include "host/input/input_commands.h"
#include "host/platform/platform.h"
#include "host/store/store_commands.h"
#include "host/ui/ui_commands.h"

namespace host {

void RegisterHostCommands() {
  ScriptRunner::RegisterCoreCommands();
  RegisterFieldCommands();
  RegisterInputCommands();
  RegisterStoreCommands();
  RegisterUiCommands();
  RegisterAdCommands();
  ScriptCommands::Register("quit", 0, "quit", [](const ScriptLine&) {
    Platform::Quit(0);
    return CommandOutcome::Done();
  });
}

// The first function requests the quit with the script's exit code; the second reports a quit
// requested from anywhere, not just by the script.
ScriptExit PlatformScriptExit() {
  return {[](int exitCode) { Platform::Quit(exitCode); }, [] { return Platform::QuitRequested(); }};
}

}  // namespace host

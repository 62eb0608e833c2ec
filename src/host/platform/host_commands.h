#pragma once
// The script commands of every engine module, and how a script ends the application's run.
//   quit    end the run with exit code 0

#include "host/automation/script_runner.h"

namespace host {

// Each module registers its own commands; this registers them all, plus "quit". The graphical
// backends add theirs ("screenshot", "drawing" and the picture checks) when they are registered.
void RegisterHostCommands();
// A script quits through Platform, as the player's quit button does.
ScriptExit PlatformScriptExit();

}  // namespace host

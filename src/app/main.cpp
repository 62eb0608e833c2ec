// Dustline: chooses the backend from the command line and runs the game.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "host/core/log.h"
#include "host/platform/application.h"
#include "host/platform/asset_folder.h"
#include "host/platform/graphical_backends.h"
#include "host/platform/host_commands.h"
#include "host/platform/host_services_setup.h"
#include "race/race_report.h"
#include "scenes/scene_registry.h"

namespace {

// The whole run; the scenes are gone (and their reports written) when it returns.
int RunGame(const app::CommandLine& commandLine) {
  scenes::ApplyLaunchOptions(commandLine.game);
  host::RegisterGraphicalBackends();  // window and offscreen backends
  host::Application application(commandLine.app, scenes::RegisterScenes);
  host::InstallHostServices(application);  // user interface, audio device, ad service

  if (commandLine.app.script) {
    host::RegisterHostCommands();
    auto text = host::ReadTextFile(*commandLine.app.script);
    if (!text) {
      host::Log("cannot read script " + commandLine.app.script->string());
      return 2;
    }
    host::ParsedScript script = host::ParseScript(*text);
    if (!script.error.empty()) {
      host::Log("script " + script.error);
      return 2;
    }
    application.AddModule(std::make_unique<host::ScriptRunner>(std::move(script), host::PlatformScriptExit()));
  }
  try {
    return application.Run();
  } catch (const std::exception& error) {
    // Broken game data met while a scene is built (at start or when the player starts a race):
    // the run ends with the data's own message instead of an abort.
    host::Log(std::string("dustline: cannot go on: ") + error.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  if (auto exitCode = app::ParseCommandLine(argc, argv, commandLine)) return *exitCode;
  const host::AssetLookup& assets = host::AssetFolderLookup();
  if (!assets.folder) {
    std::fprintf(stderr, "dustline: %s\n", host::MissingAssetsMessage(assets.tried).c_str());
    return 1;
  }
  host::Log("game data: " + assets.folder->string());
  const int exitCode = RunGame(commandLine);
  // A run asked for a report it did not get has failed, whatever else went well.
  return exitCode == 0 && race::RaceReport::WriteFailed() ? 1 : exitCode;
}

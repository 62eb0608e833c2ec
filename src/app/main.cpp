// Dustline: chooses the backend from the command line and runs the game.

#include <cstdio>
#include <memory>

#include "app/command_line.h"
#include "host/core/log.h"
#include "host/platform/application.h"
#include "host/platform/asset_folder.h"
#include "host/platform/graphical_backends.h"
#include "host/platform/host_commands.h"
#include "host/platform/host_services_setup.h"
#include "scenes/scene_registry.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  if (auto exitCode = app::ParseCommandLine(argc, argv, commandLine)) return *exitCode;
  const host::AssetLookup& assets = host::AssetFolderLookup();
  if (!assets.folder) {
    std::fprintf(stderr, "dustline: %s\n", host::MissingAssetsMessage(assets.tried).c_str());
    return 1;
  }
  host::Log("game data: " + assets.folder->string());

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
  return application.Run();
}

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
#include "host/settings/settings.h"
#include "host/settings/settings_file.h"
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
      host::LogError("cannot read script " + commandLine.app.script->string());
      return 2;
    }
    host::ParsedScript script = host::ParseScript(*text);
    if (!script.error.empty()) {
      host::LogError("script " + script.error);
      return 2;
    }
    application.AddModule(std::make_unique<host::ScriptRunner>(std::move(script), host::PlatformScriptExit()));
  }
  try {
    return application.Run();
  } catch (const std::exception& error) {
    // Broken game data met while a scene is built (at start or when the player starts a race):
    // the run ends with the data's own message instead of an abort.
    host::LogError(std::string("dustline: cannot go on: ") + error.what());
    return 1;
  }
}

// The terminal gets warnings and errors (everything with --verbose); the log file in the
// state folder gets every line.
void OpenLog(const app::CommandLine& commandLine) {
  host::LogBuffer::SetTerminalLevel(commandLine.verbose ? host::LogLevel::Debug : host::LogLevel::Warning);
  if (commandLine.verbose) host::SetDebugLog(true);
  if (!host::LogFile::Open(host::DefaultLogFolder() / "dustline.log")) {
    host::LogWarning("cannot open the log file in " + host::DefaultLogFolder().string());
  }
}

// The player's settings; their window size and mode unless the command line gives one.
void LoadSettings(app::CommandLine& commandLine) {
  host::Settings::Load(host::DefaultSettingsFile());
  if (commandLine.windowGiven || commandLine.app.backend != host::Backend::Auto) return;
  const host::PlayerSettings& settings = host::Settings::Current();
  commandLine.app.width = settings.windowWidth;
  commandLine.app.height = settings.windowHeight;
  commandLine.app.fullscreen = settings.fullscreen;
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  if (auto exitCode = app::ParseCommandLine(argc, argv, commandLine)) return *exitCode;
  OpenLog(commandLine);
  const host::AssetLookup& assets = host::AssetFolderLookup();
  if (!assets.folder) {
    std::fprintf(stderr, "dustline: %s\n", host::MissingAssetsMessage(assets.tried).c_str());
    return 1;
  }
  host::LogInfo("game data: " + assets.folder->string());
  LoadSettings(commandLine);
  const int exitCode = RunGame(commandLine);
  // A run asked for a report it did not get has failed, whatever else went well.
  return exitCode == 0 && race::RaceReport::WriteFailed() ? 1 : exitCode;
}

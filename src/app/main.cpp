// Dustline: chooses the backend from the command line and runs the game.

#include <memory>

#include "app/command_line.h"
#include "host/automation/field_commands.h"
#include "host/automation/script_runner.h"
#include "host/automation/store_commands.h"
#include "host/automation/ui_commands.h"
#include "host/core/log.h"
#include "host/platform/application.h"
#include "host/platform/graphical_backends.h"
#include "host/services/host_services_setup.h"
#include "host/settings/settings.h"
#include "host/settings/settings_file.h"
#include "scenes/scene_registry.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  if (auto exitCode = app::ParseCommandLine(argc, argv, commandLine)) return *exitCode;

  host::LogBuffer::SetTerminalLevel(commandLine.verbose ? host::LogLevel::Debug : host::LogLevel::Warning);
  if (!host::LogFile::Open(host::DefaultLogFolder() / "dustline.log")) {
    host::LogWarning("cannot open the log file in " + host::DefaultLogFolder().string());
  }
  host::Settings::Load(host::DefaultSettingsFile());
  if (!commandLine.windowGiven && commandLine.app.backend == host::Backend::Auto) {
    const host::PlayerSettings& settings = host::Settings::Current();
    commandLine.app.width = settings.windowWidth;
    commandLine.app.height = settings.windowHeight;
    commandLine.app.fullscreen = settings.fullscreen;
  }
  scenes::ApplyLaunchOptions(commandLine.game);
  host::RegisterGraphicalBackends();  // window and offscreen backends, "screenshot" command
  host::Application application(commandLine.app, scenes::RegisterScenes);
  host::InstallHostServices(application);  // user interface, audio device, ad service

  if (commandLine.app.script) {
    host::ScriptRunner::RegisterCoreCommands();
    host::RegisterStoreCommands();
    host::RegisterUiCommands();
    host::RegisterFieldCommands();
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
    application.AddModule(std::make_unique<host::ScriptRunner>(std::move(script)));
  }
  return application.Run();
}

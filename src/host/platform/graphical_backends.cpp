/*
 * Connects the graphical backends to the application and to scripts. Registration stores a factory
 * that builds a backend when asked, and adds the two commands defined here beside the picture
 * commands. Both commands work through state shared with the running backend: the drawing flag and
 * the screenshot requests.
 */
#include "host/platform/graphical_backends.h"

#include <memory>

#include "host/automation/script.h"
#include "host/core/log.h"
#include "host/platform/application.h"
#include "host/platform/graphical_backend.h"
#include "host/platform/offscreen_backend.h"
#include "host/platform/window_backend.h"
#include "host/render/picture_commands.h"
#include "host/render/screenshots.h"

namespace host {
namespace {

CommandOutcome ScreenshotCommand(const ScriptLine& line) {
  const std::filesystem::path file = line.args[0];
  if (!Screenshots::CaptureAvailable()) {
    // Headless runs draw nothing; the script goes on so the same script serves both.
    LogInfo("screenshot " + file.string() + " skipped: this run draws no pictures");
    return CommandOutcome::Done();
  }
  // Render returns before it takes screenshots while drawing is off, so this fails at once instead
  // of waiting on a picture that is not being drawn.
  if (!GraphicalBackend::drawing()) return CommandOutcome::Fail("screenshot while drawing is off");
  Screenshots::Request(file);
  // The script waits until the request is no longer pending. The lambda holds its own copy of the
  // path because it outlives this call.
  return CommandOutcome::Wait([file] { return !Screenshots::Pending(file); }, "screenshot " + file.string());
}

CommandOutcome DrawingCommand(const ScriptLine& line) {
  const std::string& mode = line.args[0];
  if (mode != "on" && mode != "off") return CommandOutcome::Fail("expected 'on' or 'off', found '" + mode + "'");
  GraphicalBackend::SetDrawing(mode == "on");
  return CommandOutcome::Done();
}

}  // namespace

void RegisterGraphicalBackends() {
  Application::SetGraphicalBackendFactory([](Backend wanted) -> std::unique_ptr<PlatformBackend> {
    // Every value other than Offscreen gets the window backend.
    if (wanted == Backend::Offscreen) return std::make_unique<OffscreenBackend>();
    return std::make_unique<WindowBackend>();
  });
  ScriptCommands::Register("screenshot", 1, "screenshot FILE", ScreenshotCommand);
  ScriptCommands::Register("drawing", 1, "drawing on|off", DrawingCommand);
  RegisterPictureCommands();
}

}  // namespace host

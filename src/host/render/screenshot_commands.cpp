#include "host/render/screenshot_commands.h"

#include <filesystem>

#include "host/automation/script.h"
#include "host/core/log.h"
#include "host/render/screenshots.h"

namespace host {
namespace {

CommandOutcome ScreenshotCommand(const ScriptLine& line) {
  const std::filesystem::path file = line.args[0];
  if (!Screenshots::CaptureAvailable()) {
    // Headless runs draw nothing; the script goes on so the same script serves both.
    Log("screenshot " + file.string() + " skipped: this run draws no pictures");
    return CommandOutcome::Done();
  }
  Screenshots::Request(file);
  return CommandOutcome::Wait([file] { return !Screenshots::Pending(file); }, "screenshot " + file.string());
}

}  // namespace

void RegisterScreenshotCommands() { ScriptCommands::Register("screenshot", 1, "screenshot FILE", ScreenshotCommand); }

}  // namespace host

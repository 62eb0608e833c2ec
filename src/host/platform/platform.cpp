/*
 * Keeps the quit request, exit code, application identifier and URL opener in one process-wide
 * state that the static methods read and write. Quitting only records the request; nothing here
 * stops the run.
 */
#include "host/platform/platform.h"

#include <fmt/format.h>

#include "host/core/log.h"

namespace host {
namespace {
struct PlatformState {
  bool quit = false;
  int exitCode = 0;
  std::string applicationId = "com.dustline.offroad";
  std::function<void(std::string_view)> urlOpener;
};
PlatformState& state() {
  static PlatformState instance;
  return instance;
}
}  // namespace

void Platform::Quit(int exitCode) {
  // The first request decides the code: Quit(1) followed by Quit(0) still gives 1.
  if (!state().quit) state().exitCode = exitCode;
  state().quit = true;
}
bool Platform::QuitRequested() { return state().quit; }
int Platform::ExitCode() { return state().exitCode; }

void Platform::OpenURL(std::string_view url) {
  Log(fmt::format("Open URL: {}", url));
  if (state().urlOpener) state().urlOpener(url);
}

const std::string& Platform::ApplicationId() { return state().applicationId; }
void Platform::SetApplicationId(std::string id) { state().applicationId = std::move(id); }
void Platform::SetUrlOpener(std::function<void(std::string_view)> opener) {
  state().urlOpener = std::move(opener);
}
void Platform::Reset() {
  // The opener is moved out before the state is replaced and then put back, so it survives a
  // reset.
  auto opener = std::move(state().urlOpener);
  state() = PlatformState{};
  state().urlOpener = std::move(opener);
}

}  // namespace host

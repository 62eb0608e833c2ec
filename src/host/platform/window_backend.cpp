#include "host/platform/window_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "host/core/log.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/platform/platform.h"
#include "host/platform/sdl_library.h"
#include "host/render/gl/gl_renderer.h"
#include "host/render/quality_settings.h"
#include "host/settings/settings.h"

namespace host {

bool WindowBackend::Open(const AppOptions& options) {
  if (!SdlLibrary::Get()) return false;
  // Touch screens deliver fingers; a mouse emulates one touch here, not in SDL.
  Sdl().SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!GraphicalBackend::Open(options)) return false;
  UpdateSizes();
  controllers_ = std::make_unique<SdlControllers>();
  settingFullscreen_ = Settings::Current().fullscreen;
  Platform::SetUrlOpener([](std::string_view url) {
    if (Sdl().OpenURL(std::string(url).c_str()) != 0) LogWarning(std::string("cannot open ") + std::string(url));
  });
  lastCounter_ = 0;
  return true;
}

void WindowBackend::Close() {
  Platform::SetUrlOpener(nullptr);
  controllers_.reset();
  GraphicalBackend::Close();
}

GlContextOptions WindowBackend::ContextOptions(const AppOptions& options) const {
  GlContextOptions o;
  o.width = options.width;
  o.height = options.height;
  o.visible = true;
  o.fullscreen = options.fullscreen;
  return o;
}

float WindowBackend::NextFrameSeconds() {
  const uint64_t now = Sdl().GetPerformanceCounter();
  float seconds = 1.0f / 60.0f;  // the first frame has no predecessor to measure from
  if (lastCounter_ != 0) {
    seconds = static_cast<float>(static_cast<double>(now - lastCounter_) / static_cast<double>(Sdl().GetPerformanceFrequency()));
  }
  lastCounter_ = now;
  return std::clamp(seconds, 1e-4f, kMaxFrameSeconds);
}

void WindowBackend::UpdateSizes() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  context().DrawableSize(pw, ph);
  context().WindowSize(ww, wh);
  translator_.SetSizes(pw, ph, ww, wh);
  SetFrameSize(pw, ph);
}

void WindowBackend::PumpEvents() {
  SDL_Event event;
  while (Sdl().PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      closeRequested_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event);
    } else {
      translator_.Handle(event);
      if (controllers_) controllers_->Handle(event);
    }
  }
  if (controllers_) controllers_->ApplyAxes();
}

void WindowBackend::HandleWindowEvent(const SDL_Event& event) {
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
  translator_.Handle(event);  // focus and minimising
}

void WindowBackend::ApplyCursor() {
  const int wanted = Input::cursorVisible() ? 1 : 0;
  if (wanted == cursorShown_) return;
  Sdl().ShowCursor(wanted ? SDL_ENABLE : SDL_DISABLE);
  cursorShown_ = wanted;
}

void WindowBackend::ApplySwapInterval() {
  // SDL knows "off" and "every blank"; a count of 2 waits for every blank too.
  swapInterval_.Follow(QualitySettings::vSyncCount() > 0 ? 1 : 0);
}

// The settings panel can switch fullscreen while the game runs; the window follows.
// Only a change of the setting moves the window: --fullscreen on the command line holds until then.
void WindowBackend::ApplyWindowMode() {
  const bool wanted = Settings::Current().fullscreen;
  if (wanted == settingFullscreen_) return;
  settingFullscreen_ = wanted;
  if (Sdl().SetWindowFullscreen(context().window(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogWarning(std::string("fullscreen could not be switched: ") + Sdl().GetError());
  }
}

void WindowBackend::BeginFrame() {
  ApplyWindowMode();
  PumpEvents();
  Input::BeginFrame(Time::UnscaledDeltaTime());
  ApplyCursor();
}

void WindowBackend::Present() {
  ApplySwapInterval();
  renderer()->PresentTo(frameWidth(), frameHeight());
  context().Swap();
}

}  // namespace host

#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 context, v-sync from the quality settings,
// resizing, fullscreen. Each frame it feeds SDL's events to Input (keys, pointer, touches,
// game controllers, the window losing focus or being minimised), applies the pointer's
// visibility and measures the frame's length on the real clock.

#include <cstdint>
#include <memory>

#include "host/platform/graphical_backend.h"
#include "host/platform/sdl_controllers.h"
#include "host/platform/sdl_input.h"
#include "host/platform/swap_interval.h"

namespace host {

class WindowBackend final : public GraphicalBackend {
 public:
  bool Open(const AppOptions& options) override;
  void Close() override;
  float NextFrameSeconds() override;
  void BeginFrame() override;
  bool CloseRequested() const override { return closeRequested_; }
  const char* Name() const override { return "window"; }

  // A stall (a dragged window, a debugger) counts as this much time at most.
  static constexpr float kMaxFrameSeconds = 0.1f;

 protected:
  GlContextOptions ContextOptions(const AppOptions& options) const override;
  void Present() override;

 private:
  void PumpEvents();
  void HandleWindowEvent(const SDL_Event& event);
  void UpdateSizes();
  void ApplyCursor();
  void ApplySwapInterval();
  void ApplyWindowMode();

  SdlInputTranslator translator_;
  std::unique_ptr<SdlControllers> controllers_;
  bool closeRequested_ = false;
  uint64_t lastCounter_ = 0;
  SwapIntervalFollower swapInterval_{[this](int interval) { return context().SetSwapInterval(interval); }};
  int cursorShown_ = -1;
  bool settingFullscreen_ = false;  // the fullscreen setting the window last followed
};

}  // namespace host

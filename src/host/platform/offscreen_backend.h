#pragma once
// Renders every frame with the GL renderer and shows nothing: a hidden window, or with
// SDL_VIDEODRIVER=offscreen an EGL surface on Mesa without any display. Frames are fixed
// 1/60 s steps, like headless runs, so a screenshot "at 20 s" shows the same moment every time.

#include "host/platform/graphical_backend.h"

namespace host {

class OffscreenBackend final : public GraphicalBackend {
 public:
  bool Open(const AppOptions& options) override;
  float NextFrameSeconds() override { return kFrameSeconds; }
  void BeginFrame() override;
  // No swap ends an offscreen frame, so nothing would make the driver keep up: a software
  // rasterizer then queues frame after frame (2.4 GB after one second of Level1) until something
  // reads pixels back. Each frame is finished here instead, as a display's swap would.
  void Present() override;
  const char* Name() const override { return "offscreen"; }
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 protected:
  GlContextOptions ContextOptions(const AppOptions& options) const override;
};

}  // namespace host

#include "host/platform/offscreen_backend.h"

#include <SDL2/SDL.h>

#include "host/core/time.h"
#include "host/input/input.h"
#include "host/platform/sdl_library.h"
#include "host/render/gl/gl_renderer.h"

namespace host {

bool OffscreenBackend::Open(const AppOptions& options) {
  if (!SdlLibrary::Get()) return false;
  // Without a chosen driver SDL would look for a display first; offscreen needs none.
  Sdl().SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  return GraphicalBackend::Open(options);
}

GlContextOptions OffscreenBackend::ContextOptions(const AppOptions& options) const {
  GlContextOptions o;
  o.width = options.width;
  o.height = options.height;
  o.visible = false;
  o.resizable = false;
  return o;
}

void OffscreenBackend::BeginFrame() { Input::BeginFrame(Time::UnscaledDeltaTime()); }

void OffscreenBackend::Present() {
  if (renderer()) renderer()->Finish();
}

}  // namespace host

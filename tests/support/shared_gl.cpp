/*
 * Creates the suite's context first and the renderer second, and leaves either both or neither in
 * place.
 */
#include "support/shared_gl.h"

#include <SDL2/SDL.h>

namespace testing_support {

void SharedGl::Open(int width, int height) {
  // Default priority lets an SDL_VIDEODRIVER already set in the environment win.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  host::GlContextOptions options;
  options.width = width;
  options.height = height;
  options.visible = false;
  options.resizable = false;
  context_ = host::GlContext::Create(options, error_);
  if (context_) {
    renderer_ = host::GlRenderer::Create(error_);
    if (!renderer_) context_.reset();
  }
}

void SharedGl::Close() {
  // The renderer goes first, while its context still exists.
  renderer_.reset();
  context_.reset();
}

}  // namespace testing_support

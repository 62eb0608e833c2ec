#include "host/platform/gl_context.h"

#include <SDL2/SDL.h>

#include "host/platform/sdl_library.h"

namespace host {

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options, std::string& error) {
  std::unique_ptr<GlContext> context(new GlContext());
  if (!SdlLibrary::Get()) {
    error = "video: SDL2 could not be loaded";
    return nullptr;
  }
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("video: ") + Sdl().GetError();
    return nullptr;
  }
  context->ownsVideo_ = true;
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.openGlEs ? 0 : 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      options.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer draws into its own frame buffer; the window's needs neither depth nor samples.
  Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Sdl().GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  context->window_ = Sdl().CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
  if (!context->window_) {
    error = std::string("window: ") + Sdl().GetError();
    return nullptr;
  }
  context->context_ = Sdl().GL_CreateContext(context->window_);
  if (!context->context_) {
    error = std::string(options.openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3") + " context: " + Sdl().GetError();
    return nullptr;
  }
  Sdl().GL_MakeCurrent(context->window_, static_cast<SDL_GLContext>(context->context_));
  return context;
}

GlContext::~GlContext() {
  if (context_) Sdl().GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) Sdl().DestroyWindow(window_);
  if (ownsVideo_) Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::DrawableSize(int& width, int& height) const { Sdl().GL_GetDrawableSize(window_, &width, &height); }

void GlContext::WindowSize(int& width, int& height) const { Sdl().GetWindowSize(window_, &width, &height); }

void GlContext::Swap() const { Sdl().GL_SwapWindow(window_); }

bool GlContext::SetSwapInterval(int interval) const { return Sdl().GL_SetSwapInterval(interval) == 0; }

}  // namespace host

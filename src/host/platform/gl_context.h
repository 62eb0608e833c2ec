#pragma once
// An SDL window with an OpenGL 3.3 core context (desktop), or OpenGL ES 3.0, made current. Hidden
// windows serve the offscreen backend and the tests; with SDL_VIDEODRIVER=offscreen SDL makes
// an EGL surface on Mesa without any display.

#include <memory>
#include <string>

struct SDL_Window;

namespace host {

struct GlContextOptions {
  std::string title = "Dustline";
  int width = 1280;
  int height = 720;
  bool visible = true;
  bool fullscreen = false;
  bool resizable = true;
  bool openGlEs = false;  ///< an OpenGL ES 3.0 context instead (what phones have)
};

class GlContext {
 public:
  // Null (with the reason in `error`) when no window or context can be made here.
  static std::unique_ptr<GlContext> Create(const GlContextOptions& options, std::string& error);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  SDL_Window* window() const { return window_; }
  void DrawableSize(int& width, int& height) const;  ///< pixels (differs from window size on HiDPI)
  void WindowSize(int& width, int& height) const;    ///< window coordinates, as mouse events use
  void Swap() const;
  // 0 off, 1 every vertical blank; false when the driver declines.
  bool SetSwapInterval(int interval) const;

 private:
  GlContext() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool ownsVideo_ = false;
};

}  // namespace host

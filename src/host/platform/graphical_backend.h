#pragma once
// What the window and offscreen backends share: an OpenGL context, the GL renderer drawing
// every frame (cameras, then the user interface's draw list) and the screenshots taken from it.

#include <memory>

#include "host/platform/backend.h"
#include "host/platform/gl_context.h"

namespace host {

class GlRenderer;

class GraphicalBackend : public PlatformBackend {
 public:
  GraphicalBackend();
  ~GraphicalBackend() override;

  bool Open(const AppOptions& options) override;
  void Close() override;
  void Render(Scene& scene) override;
  void EndFrame() override;

  GlRenderer* renderer() const { return renderer_.get(); }

  // Scripts may run stretches of a run without drawing ("drawing off"), to reach a late moment
  // cheaply; the frames still run and the watchdog still times them. On by default.
  static void SetDrawing(bool drawing);
  static bool drawing();

 protected:
  virtual GlContextOptions ContextOptions(const AppOptions& options) const = 0;
  virtual void Present() {}
  GlContext& context() const { return *context_; }
  // The size frames are drawn at, in pixels.
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }
  void SetFrameSize(int width, int height);

 private:
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlRenderer> renderer_;
  int frameWidth_ = 1280, frameHeight_ = 720;
};

}  // namespace host

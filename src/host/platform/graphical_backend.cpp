/*
 * Opens a GL context with a renderer on top of it, then draws each frame in Render and hands it to
 * the subclass's Present in EndFrame. Subclasses choose the window through ContextOptions. One
 * drawing flag, shared by the whole process, gates both steps, so a frame with drawing off is
 * neither rendered nor presented.
 */
#include "host/platform/graphical_backend.h"

#include <fmt/format.h>

#include <epoxy/gl.h>

#include "host/core/frame_output.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/render/gl/gl_renderer.h"
#include "host/render/screenshots.h"
#include "host/render/ui_frame.h"

namespace host {
namespace {
bool& drawingFlag() {
  static bool drawing = true;
  return drawing;
}
}  // namespace

void GraphicalBackend::SetDrawing(bool drawing) { drawingFlag() = drawing; }
bool GraphicalBackend::drawing() { return drawingFlag(); }

GraphicalBackend::GraphicalBackend() = default;

// A virtual call in a destructor runs this class's Close, not a subclass's. After an earlier Close
// it does nothing, since context_ is already null.
GraphicalBackend::~GraphicalBackend() { Close(); }

bool GraphicalBackend::Open(const AppOptions& options) {
  std::string error;
  context_ = GlContext::Create(ContextOptions(options), error);
  if (!context_) {
    LogError("graphics: " + error);
    return false;
  }
  renderer_ = GlRenderer::Create(error);
  if (!renderer_) {
    LogError("graphics: " + error);
    context_.reset();
    return false;
  }
  FrameOutput::SetDrawn(true);
  LogInfo(fmt::format("graphics: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
  int width = 0, height = 0;
  context_->DrawableSize(width, height);
  SetFrameSize(width, height);
  Screenshots::SetCaptureAvailable(true);
  if (options.screenshot) Screenshots::RequestAt(*options.screenshot, options.screenshotAt);
  return true;
}

void GraphicalBackend::Close() {
  if (!context_) return;
  Screenshots::SetCaptureAvailable(false);
  renderer_.reset();  // GL objects go while their context still exists
  context_.reset();
}

void GraphicalBackend::SetFrameSize(int width, int height) {
  // Keeps both sides at least 1, so a 0 x 720 window is drawn as 1 x 720, and input is told that
  // same size.
  frameWidth_ = std::max(width, 1);
  frameHeight_ = std::max(height, 1);
  Input::SetScreenSize(frameWidth_, frameHeight_);
}

void GraphicalBackend::Render(Scene& scene) {
  if (!drawing()) return;
  renderer_->RenderFrame(scene, UiFrame::Current(), frameWidth_, frameHeight_);
  // Runs after RenderFrame, so a screenshot that is due shows the frame just drawn.
  Screenshots::TakeDue(*renderer_, Time::UnscaledTime());
}

void GraphicalBackend::EndFrame() {
  if (drawing()) Present();
}

}  // namespace host

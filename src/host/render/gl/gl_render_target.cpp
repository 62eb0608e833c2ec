#include "host/render/gl/gl_render_target.h"

#include <cstring>
#include <vector>

#include "host/render/rgba_image.h"

namespace host {

GLuint Renderbuffer(GLenum format, int width, int height, int samples) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  if (samples > 0) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  }
  return id;
}

GLenum FrameColorFormat(bool precise) { return precise ? GL_RGB10_A2 : GL_RGBA8; }

int FrameColorBits(GLenum format) { return format == GL_RGB10_A2 ? 10 : 8; }

GlRenderTarget::~GlRenderTarget() { Release(); }

void GlRenderTarget::Release() {
  const GLuint framebuffers[] = {resolved_, multisampled_};
  glDeleteFramebuffers(2, framebuffers);
  const GLuint renderbuffers[] = {resolvedColor_, resolvedDepth_, msColor_, msDepth_};
  glDeleteRenderbuffers(4, renderbuffers);
  resolved_ = resolvedColor_ = resolvedDepth_ = multisampled_ = msColor_ = msDepth_ = 0;
  width_ = height_ = samples_ = 0;
  colorFormat_ = 0;
}

GLuint GlRenderTarget::MakeFramebuffer(GLuint color, GLuint depth) {
  GLuint fb = 0;
  glGenFramebuffers(1, &fb);
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  // The framebuffer stays bound on return; the completeness checks in Prepare rely on that.
  return fb;
}

bool GlRenderTarget::Prepare(int width, int height, int samples, GLenum colorFormat) {
  if (width == width_ && height == height_ && samples == samples_ && colorFormat == colorFormat_ && resolved_) return true;
  Release();
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples = samples > maxSamples ? maxSamples : samples;
  resolvedColor_ = Renderbuffer(colorFormat, width, height, 0);
  resolvedDepth_ = Renderbuffer(GL_DEPTH_COMPONENT24, width, height, 0);
  resolved_ = MakeFramebuffer(resolvedColor_, resolvedDepth_);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (samples > 1) {
    msColor_ = Renderbuffer(colorFormat, width, height, samples);
    msDepth_ = Renderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    multisampled_ = MakeFramebuffer(msColor_, msDepth_);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  width_ = width;
  height_ = height;
  samples_ = samples > 1 ? samples : 0;
  colorFormat_ = colorFormat;
  return complete;
}

void GlRenderTarget::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawingFramebuffer());
  glViewport(0, 0, width_, height_);
}

void GlRenderTarget::Resolve() const {
  if (!multisampled_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // Only colour is copied; the resolved depth buffer is not filled. The bindings are left split
  // between the two framebuffers, so drawing again needs BindForDrawing first.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlRenderTarget::BlitToDefault(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // At equal sizes the pixels are copied one for one; linear filtering only matters when the
  // window has another size.
  const GLenum filter = (windowWidth == width_ && windowHeight == height_) ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, filter);
}

void GlRenderTarget::Read(RgbaImage& out) const {
  out.width = width_;
  out.height = height_;
  // The cast comes first so that the whole product is computed in size_t and not in int.
  out.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // GL's rows start at the bottom; pictures start at the top.
  const size_t rowBytes = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> row(rowBytes);
  // Swaps rows from both ends towards the middle, which stays put when the height is odd: of 5
  // rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height_ / 2; ++y) {
    uint8_t* top = out.rgba.data() + static_cast<size_t>(y) * rowBytes;
    uint8_t* bottom = out.rgba.data() + static_cast<size_t>(height_ - 1 - y) * rowBytes;
    std::memcpy(row.data(), top, rowBytes);
    std::memcpy(top, bottom, rowBytes);
    std::memcpy(bottom, row.data(), rowBytes);
  }
}

}  // namespace host

#include "host/render/gl/gl_kept_picture.h"

#include <utility>

#include "host/render/gl/gl_render_target.h"

namespace host {

GlKeptPicture::~GlKeptPicture() { Drop(); }

void GlKeptPicture::MakeStorage(int width, int height, int samples, GLenum format) {
  if (framebuffer_ && width == width_ && height == height_ && samples == samples_ && format == format_) return;
  Drop();
  color_ = Renderbuffer(format, width, height, samples);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  width_ = width;
  height_ = height;
  samples_ = samples;
  format_ = format;
}

void GlKeptPicture::Keep(const GlRenderTarget& target, KeptWorldKey key) {
  MakeStorage(target.width(), target.height(), target.samples(), target.colorFormat());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.drawingFramebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  key_ = std::move(key);
  target.BindForDrawing();
}

bool GlKeptPicture::PutBack(const GlRenderTarget& target, const KeptWorldKey& key) {
  const bool fits = target.width() == width_ && target.height() == height_ && target.samples() == samples_ &&
                    target.colorFormat() == format_;
  if (!framebuffer_ || !fits || !key.Matches(key_)) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.drawingFramebuffer());
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  target.BindForDrawing();
  return true;
}

void GlKeptPicture::Drop() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  framebuffer_ = color_ = 0;
  width_ = height_ = samples_ = 0;
  format_ = 0;
  key_ = {};
}

}  // namespace host

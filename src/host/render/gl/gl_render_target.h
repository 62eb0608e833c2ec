#pragma once
// The frame buffer the renderer draws into: colour and depth at the screen's size, with an MSAA
// copy when anti-aliasing is on (resolved before reading or showing). Drawing into our own
// buffer makes the window and the offscreen run identical and screenshots simple.

#include <epoxy/gl.h>

namespace host {

struct RgbaImage;

// The frame's colour: 8 bits a channel, or 10 in the same 32 bits a pixel when the quality asks
// for a precise frame. A thin dust layer moves a pixel by a fraction of a step and the blend
// rounds each channel on its own: with 8 bits a thick cloud of thin puffs stops short of the dust
// colour by a different amount in each channel and comes out pink or green; 10 bits keep it on its
// colour. Either is shown and read back as 8 bits.
GLenum FrameColorFormat(bool precise);
// Bits a colour channel of a FrameColorFormat.
int FrameColorBits(GLenum format);

// A colour or depth buffer of `format`, multisampled when `samples` > 0; left bound.
GLuint Renderbuffer(GLenum format, int width, int height, int samples);

class GlRenderTarget {
 public:
  GlRenderTarget() = default;
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  // Makes the buffers match; cheap when nothing changed. False when the driver refuses them.
  bool Prepare(int width, int height, int samples, GLenum colorFormat);
  void BindForDrawing() const;
  GLuint drawingFramebuffer() const { return multisampled_ ? multisampled_ : resolved_; }
  // Multisampled pixels into the single-sample buffer; a no-op without MSAA.
  void Resolve() const;
  // Copies the resolved frame to the window's own frame buffer.
  void BlitToDefault(int windowWidth, int windowHeight) const;
  void Read(RgbaImage& out) const;

  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }
  GLenum colorFormat() const { return colorFormat_; }

 private:
  void Release();
  static GLuint MakeFramebuffer(GLuint color, GLuint depth);

  int width_ = 0, height_ = 0, samples_ = 0;
  GLenum colorFormat_ = 0;
  GLuint resolved_ = 0, resolvedColor_ = 0, resolvedDepth_ = 0;
  GLuint multisampled_ = 0, msColor_ = 0, msDepth_ = 0;
};

}  // namespace host

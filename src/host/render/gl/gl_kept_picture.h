#pragma once
// A picture of the world kept while the game holds it still (FrozenWorld): a copy of the frame
// buffer's colour as the cameras left it, before the interface, copied back under the interface
// of later frames. It has the frame buffer's own samples, so the interface blends over exactly
// what it would have blended over had the world been drawn again.

#include <epoxy/gl.h>

#include "host/render/frozen_world.h"

namespace host {

class GlRenderTarget;

class GlKeptPicture {
 public:
  GlKeptPicture() = default;
  ~GlKeptPicture();
  GlKeptPicture(const GlKeptPicture&) = delete;
  GlKeptPicture& operator=(const GlKeptPicture&) = delete;

  // Copies what `target` holds now, to be put back under frames with the same key.
  void Keep(const GlRenderTarget& target, KeptWorldKey key);
  // Copies the kept picture over the whole of `target` when it was kept under `key`; false
  // (and nothing drawn) otherwise.
  bool PutBack(const GlRenderTarget& target, const KeptWorldKey& key);
  // Frees the picture; the next Keep makes it again.
  void Drop();
  bool kept() const { return framebuffer_ != 0; }

 private:
  void MakeStorage(int width, int height, int samples, GLenum format);

  GLuint color_ = 0, framebuffer_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
  GLenum format_ = 0;  // the frame's: blits between multisampled buffers need the same format
  KeptWorldKey key_;
};

}  // namespace host

#pragma once
// The renderer's textures: the procedural surface patterns (made on first use) and the glyph
// atlas. All single-channel; the repeating patterns are mipmapped.

#include <epoxy/gl.h>

#include <array>
#include <cstdint>

#include "host/render/procedural_texture.h"
#include "host/render/quality_settings.h"

namespace host {

class GlyphAtlas;

class GlTextures {
 public:
  GlTextures() = default;
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  GLuint Pattern(ProceduralTexture kind);
  GLuint Atlas(const GlyphAtlas& atlas);
  // Applies the anisotropic filtering setting to the repeating patterns when it changed, within
  // what the driver can afford (none on a software rasterizer, see gl_driver.h).
  void ApplyQuality();

 private:
  void ApplyAnisotropy(GLuint texture);

  std::array<GLuint, 4> patterns_{};
  GLuint atlas_ = 0;
  AnisotropicFiltering appliedFiltering_ = AnisotropicFiltering::Disable;
  bool filteringKnown_ = false;
  float usableAnisotropy_ = -1.0f;  // asked of the driver on first use
};

// Uploads a single-channel image (rows from the bottom in GL's view) and returns the texture.
GLuint UploadLuminance(int width, int height, const uint8_t* pixels, bool mipmapped, bool repeat);

}  // namespace host

/*
 * Creates the renderer's single-channel textures on demand and keeps their names until
 * destruction, with 0 standing for not made yet. Patterns are generated, uploaded with mipmaps and
 * given the current anisotropy; the atlas is uploaded once, without either. ApplyQuality revisits
 * the patterns that already exist, while later ones pick up the remembered setting as they are
 * made.
 */
#include "host/render/gl/gl_textures.h"

#include <algorithm>

#include "host/render/gl/gl_driver.h"
#include "host/render/glyph_atlas.h"

namespace host {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // same value in the EXT and ARB extensions

}  // namespace

GLuint UploadLuminance(int width, int height, const uint8_t* pixels, bool mipmapped, bool repeat) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows are tightly packed; under the default alignment of 4, a row 5 bytes wide would be read as
  // 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // One mip level per lookup: blending two levels doubles a software rasteriser's texel reads.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  return texture;
}

// glDeleteTextures ignores zeros, so unused slots need no check.
GlTextures::~GlTextures() {
  glDeleteTextures(static_cast<GLsizei>(patterns_.size()), patterns_.data());
  glDeleteTextures(1, &atlas_);
}

// The texture is bound only as a side effect of creation, so a caller has to bind the result
// itself.
GLuint GlTextures::Pattern(ProceduralTexture kind) {
  GLuint& texture = patterns_[static_cast<size_t>(kind)];
  if (texture == 0) {
    const TextureImage image = GenerateTexture(kind);
    texture = UploadLuminance(image.width, image.height, image.luminance.data(), true, true);
    ApplyAnisotropy(texture);
  }
  return texture;
}

GLuint GlTextures::Atlas(const GlyphAtlas& atlas) {
  // An atlas of zero width yields 0 and is tried again on the next call.
  if (atlas_ == 0 && atlas.width() > 0) {
    atlas_ = UploadLuminance(atlas.width(), atlas.height(), atlas.pixels().data(), false, false);
  }
  return atlas_;
}

void GlTextures::ApplyQuality() {
  const AnisotropicFiltering wanted = QualitySettings::anisotropicFiltering();
  // The flag lets the first call through even when the setting equals the initial Disable.
  if (filteringKnown_ && wanted == appliedFiltering_) return;
  appliedFiltering_ = wanted;
  filteringKnown_ = true;
  for (GLuint texture : patterns_) {
    if (texture) ApplyAnisotropy(texture);
  }
}

void GlTextures::ApplyAnisotropy(GLuint texture) {
  if (usableAnisotropy_ < 0.0f) usableAnisotropy_ = UsableAnisotropy();
  if (usableAnisotropy_ <= 1.0f) return;  // textures start with one tap
  const float wanted = appliedFiltering_ == AnisotropicFiltering::Disable ? 1.0f
                       : appliedFiltering_ == AnisotropicFiltering::Enable ? 4.0f
                                                                           : 16.0f;
  glBindTexture(GL_TEXTURE_2D, texture);
  // The driver's limit wins: Enable asks for 4, but a usable 2 gives 2.
  glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, std::min(wanted, usableAnisotropy_));
}

}  // namespace host

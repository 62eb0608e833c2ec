#include "host/render/gl/gl_textures.h"

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "host/render/gl/gl_driver.h"
#include "host/render/quality_settings.h"

namespace render_test {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;
constexpr GLenum kMaxAnisotropyLimit = 0x84FF;

float AnisotropyOf(GLuint texture) {
  GLfloat taps = 0.0f;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexParameterfv(GL_TEXTURE_2D, kMaxAnisotropy, &taps);
  return taps;
}

TEST(SoftwareRasterizerName, MesasCpuDriversAreRecognisedAndGpusAreNot) {
  const std::pair<const char*, bool> cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"zink Vulkan 1.3 (LLVM 15.0.6)", false},
      {"virgl", false},
      {"", false},
  };
  for (auto [name, software] : cases) EXPECT_EQ(host::IsSoftwareRendererName(name), software) << name;
}

using GlTexturesTest = GlTest;

// On llvmpipe anisotropic filtering made single frames of Level1 take seconds (minutes with
// frames queued), so there the patterns keep one tap whatever the quality settings ask.
TEST_F(GlTexturesTest, PatternsTakeAnisotropicTapsOnlyWhereTheDriverAffordsThem) {
  for (auto mode : {host::AnisotropicFiltering::Enable, host::AnisotropicFiltering::ForceEnable}) {
    host::QualitySettings::SetAnisotropicFiltering(mode);
    host::GlTextures textures;
    textures.ApplyQuality();
    const GLuint made = textures.Pattern(host::ProceduralTexture::Noise);
    EXPECT_EQ(AnisotropyOf(made), host::IsSoftwareRasterizer() ? 1.0f : host::UsableAnisotropy());

    // A change of setting after the texture exists reaches it too.
    host::QualitySettings::SetAnisotropicFiltering(host::AnisotropicFiltering::Disable);
    textures.ApplyQuality();
    EXPECT_EQ(AnisotropyOf(made), 1.0f);
  }
}

TEST_F(GlTexturesTest, UsableAnisotropyIsOneOnASoftwareRasterizerAndTheDriverLimitElsewhere) {
  GLfloat limit = 1.0f;
  glGetFloatv(kMaxAnisotropyLimit, &limit);
  EXPECT_EQ(host::UsableAnisotropy(), host::IsSoftwareRasterizer() ? 1.0f : limit);
}

}  // namespace
}  // namespace render_test

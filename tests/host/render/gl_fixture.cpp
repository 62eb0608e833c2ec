#include "gl_fixture.h"

#include <SDL2/SDL.h>

#include "host/core/scene.h"
#include "host/render/quality_settings.h"

namespace render_test {

std::unique_ptr<host::GlContext> GlTest::context_;
std::unique_ptr<host::GlRenderer> GlTest::renderer_;
std::string GlTest::error_;

void GlTest::SetUpTestSuite() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  host::GlContextOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.visible = false;
  options.resizable = false;
  context_ = host::GlContext::Create(options, error_);
  if (context_) {
    renderer_ = host::GlRenderer::Create(error_);
    if (!renderer_) context_.reset();
  }
}

void GlTest::TearDownTestSuite() {
  renderer_.reset();
  context_.reset();
}

void GlTest::SetUp() {
  if (!renderer_) GTEST_SKIP() << "no OpenGL context here: " << error_;
  host::QualitySettings::Reset();
}

host::RgbaImage GlTest::RenderFrame(const host::UiDrawList& ui, int width, int height) {
  renderer_->RenderFrame(engine_.scene(), ui, width, height);
  host::RgbaImage image;
  renderer_->ReadPixels(image);
  return image;
}

Rgb MeanColor(const host::RgbaImage& image, int x0, int y0, int x1, int y1) {
  double r = 0, g = 0, b = 0;
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = image.At(x, y);
      r += p[0];
      g += p[1];
      b += p[2];
      ++count;
    }
  }
  if (count == 0) return {};
  return {static_cast<float>(r / count), static_cast<float>(g / count), static_cast<float>(b / count)};
}

}  // namespace render_test

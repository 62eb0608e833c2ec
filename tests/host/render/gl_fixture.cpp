/*
 * Gives a suite one shared OpenGL context and lets its tests draw frames and measure their
 * colours. The suite set-up must open the context before SetUp asks for its renderer.
 */
#include "gl_fixture.h"

#include "host/core/scene.h"
#include "host/render/quality_settings.h"

namespace render_test {

void GlTest::SetUpTestSuite() { testing_support::SharedGl::Open(kWidth, kHeight); }
void GlTest::TearDownTestSuite() { testing_support::SharedGl::Close(); }

void GlTest::SetUp() {
  // Skipping here keeps the test body from running, where renderer() would dereference a null
  // pointer.
  if (!testing_support::SharedGl::renderer()) {
    GTEST_SKIP() << "no OpenGL context here: " << testing_support::SharedGl::error();
  }
  // These settings are static and would otherwise carry over between tests.
  host::QualitySettings::Reset();
}

host::RgbaImage GlTest::RenderFrame(const host::UiDrawList& ui, int width, int height) {
  renderer().RenderFrame(engine_.scene(), ui, width, height);
  host::RgbaImage image;
  renderer().ReadPixels(image);
  return image;
}

// x1 and y1 are exclusive; an empty rectangle gives zeros instead of dividing by zero.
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

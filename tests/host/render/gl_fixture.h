#pragma once
// A hidden OpenGL context and GL renderer shared by the tests of one suite. Tests skip when no
// context can be made (a machine without Mesa); on the build machines it always can.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/platform/gl_context.h"
#include "host/render/gl/gl_renderer.h"
#include "host/render/rgba_image.h"
#include "support/shared_gl.h"
#include "support/test_engine.h"

namespace render_test {

class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // Renders one frame of the engine's current scene (and the given UI) and reads it back.
  host::RgbaImage RenderFrame(const host::UiDrawList& ui = {}, int width = kWidth, int height = kHeight);

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;
  static host::GlRenderer& renderer() { return *testing_support::SharedGl::renderer(); }

  testing_support::TestEngine engine_;
};

// Mean colour of a rectangle of an image, 0..255 per channel.
struct Rgb {
  float r = 0, g = 0, b = 0;
};
Rgb MeanColor(const host::RgbaImage& image, int x0, int y0, int x1, int y1);

}  // namespace render_test

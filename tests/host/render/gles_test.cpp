// The renderer's shaders and calls are kept within OpenGL ES 3.0, so a phone port needs no
// rewrite: here the whole renderer runs on an ES 3.0 context (Mesa provides one).

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <gtest/gtest.h>

#include "demo_scene.h"
#include "host/platform/gl_context.h"
#include "host/render/gl/gl_renderer.h"
#include "support/test_engine.h"

namespace {

TEST(OpenGlEs, RendererBuildsItsShadersAndDrawsAFrame) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  host::GlContextOptions options;
  options.width = 320;
  options.height = 180;
  options.visible = false;
  options.openGlEs = true;
  std::string error;
  auto context = host::GlContext::Create(options, error);
  if (!context) GTEST_SKIP() << "no OpenGL ES context here: " << error;
  ASSERT_FALSE(epoxy_is_desktop_gl());
  auto renderer = host::GlRenderer::Create(error);
  ASSERT_NE(renderer, nullptr) << error;

  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("es");
  render_test::BuildOutdoorScene(scene);
  engine.Frames(30);
  renderer->RenderFrame(scene, render_test::MenuPanel(), 320, 180);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  host::RgbaImage frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  EXPECT_GT(renderer->stats().terrainTiles, 0);
  // Something other than the clear colour reached the picture.
  int lit = 0;
  for (size_t i = 0; i < frame.rgba.size(); i += 4) lit += frame.rgba[i] + frame.rgba[i + 1] + frame.rgba[i + 2] > 60;
  EXPECT_GT(lit, 320 * 180 / 2);
  renderer.reset();
}

}  // namespace

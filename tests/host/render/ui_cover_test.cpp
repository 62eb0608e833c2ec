// The interface drawn in one go, where every quad is cut around the opaque quads drawn over it
// later and the commands are grouped into the shapes' and the glyphs' draws, is the interface
// drawn command by command, where nothing is cut or moved: the parts keep the whole quad's shape,
// rounded rims and fractional edges included, and overlapping commands keep their order.

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/quality_settings.h"
#include "host/render/renderer.h"
#include "host/ui/draw_commands.h"

namespace {

host::UiDrawCommand Quad(glm::vec2 min, glm::vec2 max, glm::vec4 color, float radius = 0) {
  return host::QuadCommand({min, max}, color, radius);
}

// A results panel and more: the dim, a rounded opaque card with text and buttons on it, a
// translucent panel whose rounded rim runs under the card's edge, a circle under a button, a
// quad with fractional edges under another, and a card off the screen's edge.
host::UiDrawList Panel() {
  host::UiDrawList ui;
  ui.commands.push_back(Quad({0, 0}, {1280, 720}, {0.05f, 0.07f, 0.09f, 0.72f}));
  ui.commands.push_back(Quad({200, 80}, {420, 640}, {0.3f, 0.5f, 0.7f, 0.6f}, 30));
  ui.commands.push_back(Quad({330, 110}, {950, 610}, {0.14f, 0.17f, 0.2f, 1.0f}, 24));
  ui.commands.push_back(host::LabelCommand({{400, 450}, {880, 560}}, "RACE RESULTS", 60, {1, 1, 1, 1}));
  host::UiDrawCommand ring = Quad({420, 160}, {520, 260}, {0.9f, 0.5f, 0.2f, 0.8f});
  ring.kind = host::UiDrawCommand::Kind::Circle;
  ui.commands.push_back(ring);
  ui.commands.push_back(Quad({375, 135}, {625, 217}, {0.88f, 0.48f, 0.19f, 1.0f}, 12));
  ui.commands.push_back(Quad({655, 135}, {905, 217}, {0.18f, 0.22f, 0.26f, 1.0f}, 12));
  ui.commands.push_back(Quad({700.3f, 300.6f}, {860.7f, 420.2f}, {0.8f, 0.8f, 0.1f, 0.5f}, 7));
  ui.commands.push_back(Quad({720.5f, 320.5f}, {840.5f, 400.5f}, {0.1f, 0.6f, 0.3f, 1.0f}));
  ui.commands.push_back(Quad({1100, 600}, {1400, 800}, {0.6f, 0.2f, 0.2f, 1.0f}, 16));
  // A translucent band over the title, and text over the band: the shapes' and the glyphs'
  // draws must keep them in this order.
  ui.commands.push_back(Quad({380, 480}, {900, 520}, {0.9f, 0.9f, 0.9f, 0.5f}, 4));
  ui.commands.push_back(host::LabelCommand({{420, 470}, {860, 530}}, "TOTAL", 40, {0.1f, 0.1f, 0.1f, 1.0f}));
  return ui;
}

struct CoverCase {
  std::string name;
  bool precise;
  int width, height;
};

class UiCover : public render_test::GlTest, public ::testing::WithParamInterface<CoverCase> {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped()) return;
    engine_.Load("ui cover").CreateObject("Camera").AddComponent<host::Camera>();
  }
  void TearDown() override { host::QualitySettings::Reset(); }
  // The sky, then the interface: in one draw, or one draw per command.
  host::RgbaImage Draw(const host::UiDrawList& ui, bool commandByCommand) {
    const CoverCase& c = GetParam();
    renderer().BeginFrame(c.width, c.height);
    for (const host::Camera* camera : host::CamerasInDrawOrder(engine_.scene())) {
      renderer().RenderCamera(engine_.scene(), *camera);
    }
    if (commandByCommand) {
      for (size_t i = 0; i < ui.commands.size(); ++i) renderer().RenderUi(ui, i, i + 1);
    } else {
      renderer().RenderUi(ui, 0, ui.commands.size());
    }
    renderer().EndFrame();
    host::RgbaImage image;
    renderer().ReadPixels(image);
    return image;
  }
};

TEST_P(UiCover, CutQuadsDrawTheSameFrame) {
  host::QualitySettings::SetPreciseFrameColor(GetParam().precise);
  const host::UiDrawList ui = Panel();
  const host::RgbaImage whole = Draw(ui, true);
  const host::RgbaImage cut = Draw(ui, false);
  ASSERT_EQ(whole.rgba.size(), cut.rgba.size());
  int differ = 0, worstStep = 0;
  for (size_t i = 0; i < whole.rgba.size(); ++i) {
    if (whole.rgba[i] == cut.rgba[i]) continue;
    ++differ;
    worstStep = std::max(worstStep, std::abs(whole.rgba[i] - cut.rgba[i]));
  }
  // A part's corners are not the whole quad's, so the rasteriser works out its coordinates from
  // other vertices: a pixel whose shape sits exactly on a rounding edge (the frame's outermost
  // column, a rim through pixel centres) may come out a step off. A part missing or overlapping
  // another moves pixels by tens of steps.
  EXPECT_LE(worstStep, 1) << GetParam().name;
  EXPECT_LE(differ, GetParam().width * GetParam().height / 2000) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Frames, UiCover,
                         ::testing::Values(CoverCase{"8 bits", false, 320, 180},
                                           CoverCase{"10 bits", true, 320, 180},
                                           CoverCase{"10 bits, full size", true, 1280, 720},
                                           CoverCase{"10 bits, odd size", true, 1000, 563}),
                         [](const ::testing::TestParamInfo<CoverCase>& param) { return std::to_string(param.index); });

}  // namespace

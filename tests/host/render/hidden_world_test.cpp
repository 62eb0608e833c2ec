// The world under opaque interface is not shaded: the GL renderer marks those pixels before each
// camera draws, so the world's fragments there fail the depth test, and draws the dust only
// around them. The finished frame must be the one drawn with every pixel shaded, and anything not
// fully opaque hides nothing.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/frozen_world.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "host/render/particle_system.h"
#include "host/render/quality_settings.h"
#include "host/render/renderer.h"
#include "host/render/ui_occluders.h"
#include "host/ui/draw_commands.h"

namespace {

using render_test::MeanColor;

const glm::vec4 kSlate{0.14f, 0.17f, 0.2f, 1.0f};

// A card over the middle of the frame, half over the red box and half over the sky, under a
// dimmed screen, with a line of text on it, as the results panel draws.
host::UiDrawList CardOverWorld(float alpha, float radius) {
  host::UiDrawList ui;
  const host::UiRect screen{{0, 0}, {host::UiDrawList::kReferenceWidth, host::UiDrawList::kReferenceHeight}};
  ui.commands.push_back(host::QuadCommand(screen, {0.05f, 0.07f, 0.09f, 0.72f}));
  ui.commands.push_back(host::QuadCommand({{330, 110}, {950, 610}}, glm::vec4(glm::vec3(kSlate), alpha), radius));
  ui.commands.push_back(host::LabelCommand({{400, 300}, {880, 400}}, "YOU WIN!", 60, {1, 1, 1, 1}));
  return ui;
}

class HiddenWorld : public render_test::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    host::FrozenWorld::Release();
    scene_.CreateObject("Camera").AddComponent<host::Camera>();
    host::SceneObject& box = scene_.CreateObject("Box");
    box.transform().SetPosition({-1.5f, 0, 8});
    auto& look = scene_.System<host::MaterialLibrary>().Create("Red", {0.9f, 0.1f, 0.1f, 1});
    box.AddComponent<host::MeshRenderer>(host::meshes::Box({4, 4, 4}), &look);
    // Dust in front of the box across the card's right edge: some puffs wholly under the card,
    // some wholly beside it, most of them over both.
    host::SceneObject& cloud = scene_.CreateObject("Dust");
    cloud.transform().SetPosition({1.5f, 0.5f, 6});
    auto& dust = cloud.AddComponent<host::ParticleSystem>();
    dust.playOnAwake = false;
    dust.startSpeed = 0;
    dust.startSize = 3;
    dust.shapeRadius = 4;
    dust.startColor = {0.78f, 0.70f, 0.56f, 0.3f};
    dust.fadeOut = false;
    dust.Emit(40);
  }
  void TearDown() override {
    host::FrozenWorld::Release();
    RenderFrame();  // the shared renderer lets any kept picture go
    host::QualitySettings::Reset();
  }
  // The frame drawn step by step, every world pixel shaded unless `hidden` names some.
  host::RgbaImage DrawnByHand(const host::UiDrawList& ui, std::vector<host::ViewportRect> hidden = {}) {
    renderer().BeginFrame(kWidth, kHeight);
    renderer().HideWorldUnder(std::move(hidden));
    for (const host::Camera* camera : host::CamerasInDrawOrder(scene_)) renderer().RenderCamera(scene_, *camera);
    renderer().RenderUi(ui, 0, ui.commands.size());
    renderer().EndFrame();
    host::RgbaImage image;
    renderer().ReadPixels(image);
    return image;
  }

  host::Scene& scene_ = engine_.Load("hidden world");
};

TEST_F(HiddenWorld, PixelsMarkedHiddenAreNotShaded) {
  const host::ViewportRect hidden{100, 50, 80, 60};  // over the box's right half and the sky
  const host::RgbaImage all = DrawnByHand({});
  const host::RgbaImage marked = DrawnByHand({}, {hidden});
  ASSERT_EQ(all.rgba.size(), marked.rgba.size());
  // Rows of the image run top first; the rectangle is counted from the bottom.
  const int top = kHeight - (hidden.y + hidden.height);
  const render_test::Rgb inside = MeanColor(marked, hidden.x, top, hidden.x + hidden.width, top + hidden.height);
  EXPECT_LT(inside.r + inside.g + inside.b, 1.0f) << "neither box nor sky is drawn there";
  const render_test::Rgb shaded = MeanColor(all, hidden.x, top, hidden.x + hidden.width, top + hidden.height);
  EXPECT_GT(shaded.r, 60.0f) << "the box is there when drawn";
  int outsideDiffers = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int up = kHeight - 1 - y;
      const bool in = x >= hidden.x && x < hidden.x + hidden.width && up >= hidden.y && up < hidden.y + hidden.height;
      const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
      if (!in && (all.rgba[i] != marked.rgba[i] || all.rgba[i + 1] != marked.rgba[i + 1] ||
                  all.rgba[i + 2] != marked.rgba[i + 2]))
        ++outsideDiffers;
    }
  }
  EXPECT_EQ(outsideDiffers, 0) << "pixels outside the marked rectangle changed";
}

struct CardCase {
  std::string name;
  float alpha, radius;
  int samples;
  bool hidesWorld;
  bool billboardsFacePosition = false;
};

class HiddenWorldCards : public HiddenWorld, public ::testing::WithParamInterface<CardCase> {};

// The frame the renderer draws on its own, hiding what it finds covered, is the frame with every
// pixel shaded, to the byte; a rounded card's corners and a translucent card show the world.
TEST_P(HiddenWorldCards, TheFrameIsTheFullyShadedOne) {
  const CardCase& c = GetParam();
  host::QualitySettings::SetAntiAliasing(c.samples);
  host::QualitySettings::SetBillboardsFaceCameraPosition(c.billboardsFacePosition);
  const host::UiDrawList ui = CardOverWorld(c.alpha, c.radius);
  const host::RgbaImage reference = DrawnByHand(ui);
  const host::RgbaImage frame = RenderFrame(ui);
  ASSERT_EQ(frame.rgba.size(), reference.rgba.size());
  EXPECT_TRUE(frame.rgba == reference.rgba) << c.name;
  // The world as the renderer left it under the interface: black where it went unshaded.
  const host::RgbaImage world = DrawnByHand({}, host::OpaqueUiRects(ui, 0, ui.commands.size(), kWidth, kHeight));
  const render_test::Rgb middle = MeanColor(world, 120, 70, 200, 110);
  EXPECT_EQ(middle.r + middle.g + middle.b < 1.0f, c.hidesWorld) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cards, HiddenWorldCards,
                         ::testing::Values(CardCase{"opaque square card", 1.0f, 0.0f, 0, true},
                                           CardCase{"opaque rounded card", 1.0f, 24.0f, 0, true},
                                           CardCase{"opaque rounded card, 4 samples", 1.0f, 24.0f, 4, true},
                                           CardCase{"opaque card, billboards facing the eye", 1.0f, 24.0f, 0, true, true},
                                           CardCase{"card 95 % opaque", 0.95f, 24.0f, 0, false}),
                         [](const ::testing::TestParamInfo<CardCase>& param) { return std::to_string(param.index); });

// While the world is held still its picture is kept under interfaces yet to come: an opaque card
// of the live interface must not leave a hole in it once the card goes.
TEST_F(HiddenWorld, TheKeptPictureHasTheWorldUnderALiveCard) {
  host::UiDrawList ui = CardOverWorld(1.0f, 24.0f);
  host::FrozenWorld::Hold();
  RenderFrame(ui);
  ASSERT_FALSE(renderer().stats().keptWorld);
  const host::UiDrawList none;
  const host::RgbaImage kept = RenderFrame(none);
  ASSERT_TRUE(renderer().stats().keptWorld);
  host::FrozenWorld::Release();
  const host::RgbaImage live = RenderFrame(none);
  EXPECT_TRUE(kept.rgba == live.rgba);
}

}  // namespace

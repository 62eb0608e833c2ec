// A puff's billboard is an octagon around its round puff: every pixel of the circle is drawn
// (the soft edge right out to its rim, at every angle), and nothing outside it changes.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "host/render/particle_system.h"

namespace {

constexpr float kPi = 3.14159265f;

class ParticleOutline : public render_test::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    host::Scene& scene = engine_.Load("puff");
    scene.CreateObject("Camera").AddComponent<host::Camera>();  // at the origin, looking along +z
    host::SceneObject& wall = scene.CreateObject("Wall");
    wall.transform().SetPosition({0, 0, 30});
    auto& black = scene.System<host::MaterialLibrary>().Create("Black", {0, 0, 0, 1});
    wall.AddComponent<host::MeshRenderer>(host::meshes::Box({80, 80, 1}), &black);
    host::SceneObject& emitter = scene.CreateObject("Puff");
    emitter.transform().SetPosition({0, 0, kDepth});
    auto& puff = emitter.AddComponent<host::ParticleSystem>();
    puff.playOnAwake = false;
    puff.startSpeed = 0;
    puff.startSize = kSize;
    puff.startColor = {1, 1, 1, 1};
    puff.fadeOut = false;
    puff.Emit(1);
  }
  // The puff's radius on screen in pixels: half its size seen from kDepth, 60 degrees high.
  static float RadiusPixels() { return 0.5f * kSize / (kDepth * std::tan(30.0f * kPi / 180.0f)) * (kHeight / 2.0f); }
  // Brightest channel of the pixel at `fraction` of the puff's radius, `degrees` round from the right.
  static int Brightness(const host::RgbaImage& image, float fraction, float degrees) {
    const float r = fraction * RadiusPixels(), a = degrees * kPi / 180.0f;
    const int x = static_cast<int>(std::floor(kWidth / 2.0f + r * std::cos(a)));
    const int row = static_cast<int>(std::floor(kHeight / 2.0f - r * std::sin(a)));
    const size_t i = (static_cast<size_t>(row) * kWidth + x) * 4;
    return std::max({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
  }
  static constexpr float kDepth = 10, kSize = 7;
};

TEST_F(ParticleOutline, TheWholeCircleIsDrawnAndNothingBeyond) {
  const host::RgbaImage frame = RenderFrame();
  ASSERT_LT(RadiusPixels() * 2.2f, static_cast<float>(kHeight)) << "the octagon fits on screen";
  const int background = Brightness(frame, 3.0f, 0);
  EXPECT_GT(Brightness(frame, 0, 0), 240) << "white in the middle";
  // Every 7.5 degrees: the octagon's corners, its edges' middles (where it touches the circle)
  // and between. At 0.94 of the radius the soft edge still lifts black by 3 steps of 255; an
  // octagon with its corners on the circle would cut it off there, at its edges' middles.
  for (float degrees = 0; degrees < 360; degrees += 7.5f) {
    EXPECT_GE(Brightness(frame, 0.94f, degrees), background + 2) << "inside the rim at " << degrees << " degrees";
    EXPECT_EQ(Brightness(frame, 1.12f, degrees), background) << "outside the puff at " << degrees << " degrees";
  }
}

}  // namespace

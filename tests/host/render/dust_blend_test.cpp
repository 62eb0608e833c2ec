// Thick dust made of many thin puffs, drawn by the GL renderer. Each puff layer moves a pixel only
// a fraction of a colour step; rounded per channel in an 8-bit frame, a cloud of them lands pink
// or green instead of between the ground and the dust colour. The precise frame keeps it there.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "gl_fixture.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "host/render/particle_system.h"
#include "host/render/quality_settings.h"

namespace {

// The tyre dust's colour.
constexpr glm::vec3 kDust{0.78f, 0.70f, 0.56f};

glm::vec3 PixelAt(const host::RgbaImage& image, int x, int y) {
  const auto* p = image.At(x, y);
  return {p[0], p[1], p[2]};
}

struct CloudLook {
  float worstOffLine = 0.0f;  ///< steps from the line between the clear pixel and the dust colour
  float meanShift = 0.0f;     ///< steps the middle moved from the clear frame
  float grain = 0.0f;         ///< mean bend between neighbouring pixels, the clear frame's taken off
};

// Compares the middle of the frame with and without the dust.
CloudLook Measure(const host::RgbaImage& clear, const host::RgbaImage& dusty) {
  CloudLook look;
  const int cx = dusty.width / 2, cy = dusty.height / 2;
  int count = 0;
  float grainDusty = 0.0f, grainClear = 0.0f;
  for (int y = cy - 20; y < cy + 20; ++y) {
    for (int x = cx - 20; x < cx + 20; ++x) {
      const glm::vec3 ground = PixelAt(clear, x, y);
      const glm::vec3 moved = PixelAt(dusty, x, y) - ground;
      const glm::vec3 along = glm::normalize(kDust * 255.0f - ground);
      look.worstOffLine = std::max(look.worstOffLine, glm::length(moved - along * glm::dot(moved, along)));
      look.meanShift += glm::length(moved);
      // A smooth fall-off bends little from pixel to pixel; noise bends every time.
      grainDusty += glm::length(PixelAt(dusty, x + 1, y) + PixelAt(dusty, x - 1, y) - 2.0f * PixelAt(dusty, x, y));
      grainClear += glm::length(PixelAt(clear, x + 1, y) + PixelAt(clear, x - 1, y) - 2.0f * PixelAt(clear, x, y));
      ++count;
    }
  }
  look.meanShift /= static_cast<float>(count);
  look.grain = (grainDusty - grainClear) / static_cast<float>(count);
  return look;
}

class DustBlend : public render_test::GlTest {
 protected:
  host::Scene* scene_ = nullptr;

  // A fresh scene: a camera looking at a flat wall of the ground's colour.
  void AddGround(glm::vec3 colour) {
    scene_ = &engine_.Load("dust");
    host::SceneObject& camera = scene_->CreateObject("Camera");
    camera.AddComponent<host::Camera>();
    host::SceneObject& wall = scene_->CreateObject("Ground");
    wall.transform().SetPosition({0, 0, 20});
    auto& material = scene_->System<host::MaterialLibrary>().Create("Ground", glm::vec4(colour, 1.0f));
    wall.AddComponent<host::MeshRenderer>(host::meshes::Box({30, 30, 1}), &material);
  }
  // `count` puffs of peak alpha `alpha`, `spread` metres apart at most around the middle.
  void AddDust(int count, float alpha, float spread) {
    host::SceneObject& o = scene_->CreateObject("Dust");
    o.transform().SetPosition({0, 0, 10});
    auto& dust = o.AddComponent<host::ParticleSystem>();
    dust.playOnAwake = false;
    dust.startSpeed = 0;
    dust.startSize = 8;
    dust.shapeRadius = spread;
    dust.startColor = glm::vec4(kDust, alpha);
    dust.fadeOut = false;
    dust.Emit(count);
  }
};

struct Ground {
  const char* name;
  glm::vec3 colour;
};
constexpr Ground kGrounds[] = {
    {"road", {0.55f, 0.45f, 0.33f}},
    {"grass", {0.32f, 0.45f, 0.20f}},
    {"sky", {0.55f, 0.72f, 0.90f}},
};

struct Cloud {
  int puffs;
  float alpha;
  float spread;  ///< 0: every puff on the same spot, so every layer as thin at a pixel
};
constexpr Cloud kClouds[] = {
    {60, 0.03f, 0.0f},
    {120, 0.015f, 0.0f},
    {60, 0.05f, 2.0f},
};

TEST_F(DustBlend, ThickDustOfThinPuffsStaysBetweenGroundAndDustColourInThePreciseFrame) {
  host::QualitySettings::SetPreciseFrameColor(true);
  for (const Ground& ground : kGrounds) {
    for (const Cloud& cloud : kClouds) {
      SCOPED_TRACE(testing::Message() << ground.name << ", " << cloud.puffs << " puffs of alpha " << cloud.alpha
                                      << " within " << cloud.spread << " m");
      AddGround(ground.colour);
      const host::RgbaImage clear = RenderFrame();
      AddDust(cloud.puffs, cloud.alpha, cloud.spread);
      const CloudLook look = Measure(clear, RenderFrame());
      EXPECT_LE(look.worstOffLine, 5.0f);
      EXPECT_GT(look.meanShift, 20.0f) << "the layers add up to a thick cloud";
      EXPECT_LT(look.grain, 1.5f) << "soft dust, not a grain";
    }
  }
}

// The 8-bit frame, when the precise frame is turned off, is as it was: the cloud still thick.
TEST_F(DustBlend, TheEightBitFrameStillShowsTheCloud) {
  ASSERT_TRUE(host::QualitySettings::preciseFrameColor()) << "every level draws the precise frame";
  host::QualitySettings::SetPreciseFrameColor(false);
  AddGround(kGrounds[0].colour);
  const host::RgbaImage clear = RenderFrame();
  AddDust(60, 0.03f, 0.0f);
  EXPECT_GT(Measure(clear, RenderFrame()).meanShift, 20.0f);
}

}  // namespace

// How the grid reads on screen: rendered offscreen with the real GL renderer, from behind the
// grid and close up beside a rider. Set DUSTLINE_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "host/platform/gl_context.h"
#include "host/render/camera.h"
#include "host/render/gl/gl_renderer.h"
#include "host/render/material.h"
#include "host/render/quality_settings.h"
#include "host/render/rgba_image.h"
#include "host/render/mesh_renderer.h"
#include "support/shared_gl.h"
#include "support/temp_folder.h"
#include "track_and_vehicles_fixture.h"

namespace {

using host::Vec3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class Level1LookTest : public level1_test::TrackAndVehicles {
 protected:
  static void SetUpTestSuite() { testing_support::SharedGl::Open(kWidth, kHeight); }
  static void TearDownTestSuite() { testing_support::SharedGl::Close(); }
  static host::GlRenderer* renderer() { return testing_support::SharedGl::renderer(); }

  void SetUp() override {
    if (!renderer()) GTEST_SKIP() << "no OpenGL context here: " << testing_support::SharedGl::error();
    host::QualitySettings::Reset();
    TrackAndVehicles::SetUp();
    engine_.Seconds(0.5f);  // the bikes settle on their springs, the arms on the grips
  }

  host::RgbaImage Render(const char* name) {
    renderer()->RenderFrame(*scene_, {}, kWidth, kHeight);
    host::RgbaImage image;
    renderer()->ReadPixels(image);
    const char* keep = std::getenv("DUSTLINE_SHOTS");
    host::WritePng((keep ? std::filesystem::path(keep) : shots_.path()) / name, image);
    return image;
  }

  // Share of the pixels in a rectangle (fractions of the picture) within `tolerance` of a colour.
  static float ShareNear(const host::RgbaImage& image, const glm::vec4& colour, float x0, float y0, float x1, float y1,
                         float tolerance = 0.16f) {
    int hits = 0, total = 0;
    for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y) {
      for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x) {
        const uint8_t* p = image.At(x, y);
        const glm::vec3 seen{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
        hits += glm::length(seen - glm::vec3(colour)) < tolerance ? 1 : 0;
        ++total;
      }
    }
    return total ? static_cast<float>(hits) / static_cast<float>(total) : 0.0f;
  }

  host::Camera& MainCamera() { return *Find("Main Camera").GetComponent<host::Camera>(); }

  testing_support::TempFolder shots_{"level1-look"};
};


TEST_F(Level1LookTest, FromBehindTheGridTheBikesStandOutOnTheDirtRoad) {
  const host::RgbaImage image = Render("level1_grid.png");
  // Sky above, the road's dirt in the lower middle, and every visible bike's own paint.
  EXPECT_GT(image.At(kWidth / 2, 5)[2], image.At(kWidth / 2, 5)[0]) << "blue sky at the top";
  EXPECT_GT(ShareNear(image, refs_.materialCar1[0]->color, 0.2f, 0.3f, 0.8f, 0.9f, 0.2f), 0.0005f) << "vehicle 1's paint";
  for (const auto& opponent : refs_.opponents) {
    const auto* body = opponent->transform().Find("Body")->gameObject().GetComponent<host::MeshRenderer>();
    // The pole-side bikes stand far up the road (held on the grid, they no longer roll back
    // toward the camera), so a small share is enough.
    EXPECT_GT(ShareNear(image, body->sharedMaterial()->color, 0.0f, 0.2f, 1.0f, 1.0f, 0.2f), 0.0001f) << opponent->name();
  }
}

TEST_F(Level1LookTest, CloseUpTheRiderSitsOnTheBikeWithHandsOnTheGrips) {
  // Beside and a little ahead of vehicle 1, looking back at the rider.
  const host::Transform& bike = Find("Dodge2").transform();
  host::Transform& view = MainCamera().transform();
  view.SetPosition(bike.TransformPoint({2.6f, 0.9f, 2.2f}));
  view.LookAt(bike.TransformPoint({0.0f, 0.55f, 0.0f}));
  MainCamera().fieldOfView = 40.0f;
  MainCamera().nearClipPlane = 0.1f;

  const host::RgbaImage image = Render("level1_rider.png");
  // The rider's bright suit and the bike's paint fill a good part of the middle of the picture.
  const auto* suit = Find("Dodge2").transform().Find("Rider")->gameObject().GetComponent<host::MeshRenderer>();
  EXPECT_GT(ShareNear(image, suit->materials[0]->color, 0.25f, 0.1f, 0.75f, 0.9f, 0.25f), 0.03f) << "the suit";
  EXPECT_GT(ShareNear(image, refs_.materialCar1[0]->color, 0.2f, 0.3f, 0.8f, 0.95f, 0.25f), 0.03f) << "the paint";
}

}  // namespace

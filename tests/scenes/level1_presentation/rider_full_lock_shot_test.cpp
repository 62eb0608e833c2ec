// A close-up picture of a rider on Level1's grid with the bars at full lock, rendered offscreen
// with the real GL renderer: the hands must be on the grips and the bars visibly turned. Set
// DUSTLINE_SHOTS to a folder to keep the picture (rider_full_lock.png) for looking at.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "host/input/input.h"
#include "host/platform/gl_context.h"
#include "host/render/camera.h"
#include "host/render/gl/gl_renderer.h"
#include "host/render/mesh_renderer.h"
#include "host/render/quality_settings.h"
#include "host/render/rgba_image.h"
#include "level1_presentation_fixture.h"
#include "scenes/level1/level1_parts.h"
#include "scenes/level1/level1_scene.h"
#include "support/shared_gl.h"
#include "support/temp_folder.h"

namespace level1_presentation_test {
namespace {

using host::Vec3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class RiderFullLockShot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::SharedGl::Open(kWidth, kHeight); }
  static void TearDownTestSuite() { testing_support::SharedGl::Close(); }
  static host::GlRenderer* renderer() { return testing_support::SharedGl::renderer(); }

  void SetUp() override {
    if (!renderer()) GTEST_SKIP() << "no OpenGL context here: " << testing_support::SharedGl::error();
    host::QualitySettings::Reset();
    // The track and the bikes alone: no intro cameras over the view, the bikes stand still.
    scene_ = &engine_.Load("Level1 grid", [this](host::Scene& scene) {
      refs_.layout = &scenes::Level1Layout();
      scenes::BuildLevel1Track(scene, refs_);
      scenes::BuildLevel1Vehicles(scene, refs_);
    });
  }

  host::RgbaImage Render(const char* name) {
    renderer()->RenderFrame(*scene_, {}, kWidth, kHeight);
    host::RgbaImage image;
    renderer()->ReadPixels(image);
    const char* keep = std::getenv("DUSTLINE_SHOTS");
    EXPECT_TRUE(host::WritePng((keep ? std::filesystem::path(keep) : shots_.path()) / name, image));
    return image;
  }

  testing_support::TestEngine engine_;
  host::Scene* scene_ = nullptr;
  scenes::Level1Refs refs_;
  testing_support::TempFolder shots_{"rider-full-lock"};
};

// Share of the pixels in the picture's middle third that are close to `colour`.
float ShareNearInMiddle(const host::RgbaImage& image, const glm::vec4& colour) {
  int hits = 0, total = 0;
  for (int y = kHeight / 6; y < kHeight * 5 / 6; ++y) {
    for (int x = kWidth / 3; x < kWidth * 2 / 3; ++x) {
      const uint8_t* p = image.At(x, y);
      hits += glm::length(glm::vec3(p[0], p[1], p[2]) / 255.0f - glm::vec3(colour)) < 0.25f ? 1 : 0;
      ++total;
    }
  }
  return static_cast<float>(hits) / static_cast<float>(total);
}

TEST_F(RiderFullLockShot, AtFullLockTheBarsAreTurnedAndTheHandsStayOnTheGrips) {
  // Full right lock on the host's own steering axis, which the player's handlebars follow.
  host::Input::HoldAxis("Horizontal", 1.0f, 10.0f);
  engine_.Seconds(1.0f);  // the bars close in on the lock, the arms follow, the bike settles

  host::SceneObject& bike = *refs_.dodge2;
  EXPECT_NEAR(HandlebarTurn(bike), 25.0f, 0.1f);
  for (presentation::IKControl* ik : bike.GetComponentsInChildren<presentation::IKControl>()) {
    const float gap = host::math::Distance(ik->hand->position(), ik->target->position());
    std::printf("%s: wrist %.1f mm from its grip, shoulder to grip %.3f m of an arm of %.3f m\n",
                ik->gameObject().name().c_str(), gap * 1000.0f,
                host::math::Distance(ik->transform().position(), ik->target->position()), ik->armLength);
    EXPECT_LT(gap, 0.02f) << ik->gameObject().name();
  }

  // Close in, ahead of the bike and to its left, looking back at the rider's chest and the bars.
  const host::Transform& rider = *bike.transform().Find("Rider");
  host::SceneObject& view = engine_.scene().CreateObject("Close-up Camera");
  view.transform().SetPosition(rider.TransformPoint({-1.6f, 0.55f, 2.2f}));
  view.transform().LookAt(rider.TransformPoint({0.0f, 0.2f, 0.45f}));
  auto& camera = view.AddComponent<host::Camera>();
  camera.fieldOfView = 40.0f;
  camera.nearClipPlane = 0.05f;
  camera.depth = 5.0f;  // over the grid camera

  const host::RgbaImage image = Render("rider_full_lock.png");
  const auto* suit = rider.gameObject().GetComponent<host::MeshRenderer>();
  EXPECT_GT(ShareNearInMiddle(image, suit->materials[0]->color), 0.05f) << "the rider fills the middle";
}

}  // namespace
}  // namespace level1_presentation_test

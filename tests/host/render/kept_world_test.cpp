// While the world is held still the GL renderer draws the cameras once, keeps that picture and
// puts it back under every later frame's interface; anything the picture depends on (the frame's
// size, the quality settings, a camera's view, a new hold) draws the world afresh, and so does
// every frame once the hold is released.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/frozen_world.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "host/render/quality_settings.h"

namespace {

using render_test::MeanColor;

// A dimmed screen with a button on it, as a pause menu draws.
host::UiDrawList PauseCard(glm::vec4 buttonColour) {
  host::UiDrawList ui;
  host::UiDrawCommand dim;
  dim.rect = {{0, 0}, {host::UiDrawList::kReferenceWidth, host::UiDrawList::kReferenceHeight}};
  dim.color = {0, 0, 0, 0.5f};
  ui.commands.push_back(dim);
  host::UiDrawCommand button;
  button.rect = {{40, 40}, {400, 200}};  // the lower left, clear of the box
  button.color = buttonColour;
  button.cornerRadius = 12;
  ui.commands.push_back(button);
  return ui;
}

const glm::vec4 kOrange{0.88f, 0.48f, 0.18f, 1};
const glm::vec4 kSlate{0.16f, 0.2f, 0.24f, 1};

class KeptWorld : public render_test::GlTest {
 public:
  host::Camera& camera() { return *camera_; }

 protected:
  void SetUp() override {
    GlTest::SetUp();
    host::FrozenWorld::Release();
    camera_ = &scene_.CreateObject("Camera").AddComponent<host::Camera>();
    box_ = &scene_.CreateObject("Box");
    box_->transform().SetPosition({-2, 0, 8});
    auto& look = scene_.System<host::MaterialLibrary>().Create("Red", {0.9f, 0.1f, 0.1f, 1});
    box_->AddComponent<host::MeshRenderer>(host::meshes::Box({3, 3, 3}), &look);
  }
  void TearDown() override {
    host::FrozenWorld::Release();
    RenderFrame();  // the shared renderer lets its kept picture go
    host::QualitySettings::Reset();
  }
  // What the world would look like after a move: drawn live, with the hold off for one frame.
  host::RgbaImage LiveFrame(const host::UiDrawList& ui, int width = kWidth, int height = kHeight) {
    const bool held = host::FrozenWorld::held();
    host::FrozenWorld::Release();
    host::RgbaImage frame = RenderFrame(ui, width, height);
    if (held) host::FrozenWorld::Hold();
    return frame;
  }
  bool Kept() const { return renderer().stats().keptWorld; }

  host::Scene& scene_ = engine_.Load("kept world");
  host::Camera* camera_ = nullptr;
  host::SceneObject* box_ = nullptr;
};

// With and without multisampling (the kept picture is the resolved frame).
class KeptWorldSamples : public KeptWorld, public ::testing::WithParamInterface<int> {};

TEST_P(KeptWorldSamples, AHeldFrameIsTheLastLiveFrameUnderTheSameInterface) {
  host::QualitySettings::SetAntiAliasing(GetParam());
  const host::UiDrawList ui = PauseCard(kOrange);
  host::FrozenWorld::Hold();
  const host::RgbaImage live = RenderFrame(ui);
  EXPECT_FALSE(Kept()) << "the first held frame draws the world";
  EXPECT_GT(renderer().stats().triangles, 0u);

  box_->transform().SetPosition({2, 0, 8});  // drawn again, the picture would change
  for (int frame = 0; frame < 3; ++frame) {
    const host::RgbaImage held = RenderFrame(ui);
    EXPECT_TRUE(Kept()) << "frame " << frame;
    EXPECT_EQ(renderer().stats().triangles, 0u);
    EXPECT_EQ(renderer().stats().cameras, 0);
    ASSERT_EQ(held.rgba.size(), live.rgba.size());
    EXPECT_TRUE(held.rgba == live.rgba) << "frame " << frame << " is not the last live frame";
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, KeptWorldSamples, ::testing::Values(0, 4));

// A chase camera still creeps after its bike at the pause's time scale: moves far under a
// pixel keep the picture, and what they add up to is measured from where it was kept.
TEST_F(KeptWorld, CameraMovesTooSmallToSeeKeepThePicture) {
  host::FrozenWorld::Hold();
  RenderFrame();
  camera_->transform().SetPosition({0.0004f, 0, 0});
  camera_->transform().SetRotation(host::math::Euler(0, 0.0002f, 0));  // degrees
  RenderFrame();
  EXPECT_TRUE(Kept());
  camera_->transform().SetPosition({0.0008f, 0, 0});
  RenderFrame();
  EXPECT_TRUE(Kept());
  camera_->transform().SetPosition({0.0012f, 0, 0});  // 1.2 mm from where it was kept
  RenderFrame();
  EXPECT_FALSE(Kept());
}

TEST_F(KeptWorld, TheInterfaceIsDrawnAfreshOverTheKeptPicture) {
  host::FrozenWorld::Hold();
  const host::RgbaImage orange = RenderFrame(PauseCard(kOrange));
  const host::RgbaImage slate = RenderFrame(PauseCard(kSlate));
  ASSERT_TRUE(Kept());
  const host::RgbaImage slateLive = LiveFrame(PauseCard(kSlate));
  EXPECT_TRUE(slate.rgba == slateLive.rgba) << "the new interface over the same world";
  // The button sits in the lower left: 40..400 of 1280 across, 40..200 of 720 up.
  const auto button = [](const host::RgbaImage& f) {
    return MeanColor(f, kWidth * 6 / 100, kHeight * 78 / 100, kWidth * 28 / 100, kHeight * 90 / 100);
  };
  EXPECT_GT(button(orange).r, button(slate).r + 100);
}

TEST_F(KeptWorld, ReleasingTheHoldDrawsTheWorldLiveAgain) {
  const host::UiDrawList ui = PauseCard(kOrange);
  host::FrozenWorld::Hold();
  RenderFrame(ui);
  box_->transform().SetPosition({2, 0, 8});
  const host::RgbaImage held = RenderFrame(ui);
  ASSERT_TRUE(Kept());
  host::FrozenWorld::Release();
  const host::RgbaImage after = RenderFrame(ui);
  EXPECT_FALSE(Kept());
  EXPECT_GT(renderer().stats().triangles, 0u);
  EXPECT_FALSE(after.rgba == held.rgba) << "the box has moved";
  box_->transform().SetPosition({-2, 0, 8});
  EXPECT_FALSE(RenderFrame(ui).rgba == after.rgba) << "and every frame after the release is live";
}

// Each change makes the kept picture stale: the frame after it draws the world as it is now
// and keeps that, the one after puts the new picture back.
struct StaleCase {
  std::string name;
  std::function<void(KeptWorld&)> change;
  int width = 320;  // the fixture's frame size unless the case resizes
  int height = 180;
};

class KeptWorldStale : public KeptWorld, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(KeptWorldStale, DrawsTheWorldAgainAndKeepsTheNewPicture) {
  const StaleCase& c = GetParam();
  const host::UiDrawList ui = PauseCard(kOrange);
  host::FrozenWorld::Hold();
  RenderFrame(ui);
  box_->transform().SetPosition({2, 0, 8});
  c.change(*this);
  const host::RgbaImage rebuilt = RenderFrame(ui, c.width, c.height);
  EXPECT_FALSE(Kept());
  const host::RgbaImage putBack = RenderFrame(ui, c.width, c.height);
  EXPECT_TRUE(Kept());
  const host::RgbaImage live = LiveFrame(ui, c.width, c.height);
  ASSERT_EQ(rebuilt.width, c.width);
  EXPECT_TRUE(rebuilt.rgba == live.rgba) << "the world as it stands now";
  EXPECT_TRUE(putBack.rgba == live.rgba);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptWorldStale,
    ::testing::Values(StaleCase{"Resized", [](KeptWorld&) {}, 400, 240},
                      StaleCase{"QualityLevelChanged", [](KeptWorld&) { host::QualitySettings::SetQualityLevel(0); }},
                      StaleCase{"AntiAliasingChanged", [](KeptWorld&) { host::QualitySettings::SetAntiAliasing(2); }},
                      StaleCase{"CameraMoved",
                                [](KeptWorld& test) { test.camera().transform().SetPosition({0, 0.5f, 0}); }},
                      StaleCase{"CameraTurned",
                                [](KeptWorld& test) {
                                  test.camera().transform().SetRotation(host::math::Euler(0, 0.5f, 0));
                                }},
                      StaleCase{"NewHold",
                                [](KeptWorld&) {
                                  host::FrozenWorld::Release();
                                  host::FrozenWorld::Hold();
                                }}),
    [](const ::testing::TestParamInfo<StaleCase>& param) { return param.param.name; });

}  // namespace

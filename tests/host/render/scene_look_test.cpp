// What the GL renderer's pictures look like: sky, sun shading, fog, particles, the interface.
// With DUSTLINE_SHOT_DIR set, the two showcase frames are also written there as PNGs.

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "demo_scene.h"
#include "gl_fixture.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/light.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "host/render/particle_system.h"
#include "host/render/quality_settings.h"
#include "host/render/render_settings.h"

namespace {

using render_test::MeanColor;
using render_test::Rgb;

// Plain mean of the channels, not weighted for the eye; the colours compared here run from 0 to
// 255.
float Brightness(const Rgb& c) { return (c.r + c.g + c.b) / 3.0f; }
// Straight-line distance in colour space on the 0 to 255 scale, so black to white is about 441.
float Distance(const Rgb& a, const Rgb& b) { return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)); }

// Without the variable nothing is written and the test's other checks run as usual. With it, a
// failed write fails the test.
void SaveIfAsked(const host::RgbaImage& image, const char* name) {
  if (const char* dir = std::getenv("DUSTLINE_SHOT_DIR")) {
    EXPECT_TRUE(host::WritePng(std::filesystem::path(dir) / name, image));
  }
}

// Gives each test an empty scene to fill before it renders. The scene reference is taken from the
// base fixture's engine, which exists before this class's members are initialised.
class SceneLook : public render_test::GlTest {
 protected:
  host::Scene& scene_ = engine_.Load("look");

  host::Camera& AddCamera(host::Vec3 position, host::Vec3 euler) {
    host::SceneObject& o = scene_.CreateObject("Camera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    return o.AddComponent<host::Camera>();
  }
  // The scene's material library creates the material and the renderer is handed its address. Each
  // call passes the same name with its own colour, so tests with two meshes count on getting two
  // separate materials.
  host::MeshRenderer& AddMesh(host::MeshPtr mesh, glm::vec4 color, host::Vec3 at) {
    host::SceneObject& o = scene_.CreateObject("Mesh");
    o.transform().SetPosition(at);
    auto& m = scene_.System<host::MaterialLibrary>().Create("M", color);
    return o.AddComponent<host::MeshRenderer>(std::move(mesh), &m);
  }
};

TEST_F(SceneLook, SkyDeepensFromTheHorizonUpwards) {
  AddCamera({0, 0, 0}, {-40, 0, 0});  // looking up, the horizon at the bottom edge
  const host::RgbaImage frame = RenderFrame();
  // Rows count from the top of the image, so 0 to 8 is the upper strip and the last 8 rows are the
  // horizon end.
  const Rgb top = MeanColor(frame, 0, 0, kWidth, 8), bottom = MeanColor(frame, 0, kHeight - 8, kWidth, kHeight);
  EXPECT_GT(Brightness(bottom), Brightness(top) + 15);
  // Blue minus red is compared rather than blue alone, because the horizon is brighter and could
  // have more blue in absolute terms.
  EXPECT_GT(top.b - top.r, bottom.b - bottom.r) << "the zenith is the bluer end";
}

TEST_F(SceneLook, SunLightsTheFacesTurnedTowardsIt) {
  host::SceneObject& sun = scene_.CreateObject("Sun");
  sun.transform().SetEulerAngles({0, 90, 0});  // shining towards +x: faces towards -x are lit
  sun.AddComponent<host::Light>();
  AddCamera({0, 0, 0}, {0, 0, 0});
  // Half the diagonal of a 3 unit box is about 2.1, so the turned box points an edge at the camera
  // from about z = 5.9, with one side face on either hand.
  AddMesh(host::meshes::Box({3, 3, 3}), {0.8f, 0.8f, 0.8f, 1}, {0, 0, 8}).transform().SetEulerAngles({0, 45, 0});
  const host::RgbaImage frame = RenderFrame();
  // The box turned 45 degrees shows a face to the left (facing -x) and one to the right.
  const Rgb left = MeanColor(frame, kWidth / 2 - 30, kHeight / 2 - 5, kWidth / 2 - 20, kHeight / 2 + 5);
  // Mirrors the left patch about the middle column. Both patches start 20 pixels away from it,
  // clear of the edge where the two faces meet.
  const Rgb right = MeanColor(frame, kWidth / 2 + 20, kHeight / 2 - 5, kWidth / 2 + 30, kHeight / 2 + 5);
  EXPECT_GT(Brightness(left), Brightness(right) + 40);
}

TEST_F(SceneLook, FogPullsDistantSurfacesTowardsItsColour) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  AddMesh(host::meshes::Box({2, 2, 2}), {0.9f, 0.1f, 0.1f, 1}, {-1.5f, 0, 12});
  // The far box is large so that it still covers the sampled pixels at this distance. Its front
  // face lies at z = 300 - 20 = 280, the near box's at 12 - 1 = 11.
  AddMesh(host::meshes::Box({40, 40, 40}), {0.9f, 0.1f, 0.1f, 1}, {60, 0, 300});
  const auto& settings = scene_.System<host::RenderSettings>();
  const Rgb fog{settings.fogColor.r * 255, settings.fogColor.g * 255, settings.fogColor.b * 255};
  const host::RgbaImage frame = RenderFrame();
  const host::View view = host::MakeView(*host::Camera::main(), kWidth, kHeight);
  // Projects a world point to its pixel: dividing by w gives -1 to 1, which is scaled to the
  // image. The y term is subtracted because clip space points up while rows count down, so a point
  // on the view axis lands at half the width and half the height.
  auto pixelOf = [&](host::Vec3 p) {
    const glm::vec4 clip = view.viewProjection * glm::vec4(p, 1);
    return glm::ivec2((clip.x / clip.w * 0.5f + 0.5f) * kWidth, (0.5f - clip.y / clip.w * 0.5f) * kHeight);
  };
  // The points are the centres of the two front faces. The view must be made with the frame's own
  // size, or the samples would miss the boxes.
  const glm::ivec2 near = pixelOf({-1.5f, 0, 11}), far = pixelOf({60, 0, 280});
  const Rgb nearColor = MeanColor(frame, near.x - 1, near.y - 1, near.x + 2, near.y + 2);
  const Rgb farColor = MeanColor(frame, far.x - 1, far.y - 1, far.x + 2, far.y + 2);
  // Both boxes have the same red and show a face turned the same way, so what separates the two
  // samples is their depth in the fog.
  EXPECT_LT(Distance(farColor, fog), Distance(nearColor, fog) - 50);
}

// Looking down past the end of all ground: with fog the sky below the horizon is the fog's
// colour (the ground there would be fogged through), without fog the ground colour.
TEST_F(SceneLook, BelowTheHorizonTheSkyIsFoggedThroughWhenThereIsFog) {
  AddCamera({0, 0, 0}, {30, 0, 0});
  auto& settings = scene_.System<host::RenderSettings>();
  settings.fogColor = {0.8f, 0.75f, 0.6f};
  settings.groundColor = {0.3f, 0.2f, 0.1f};
  // Renders a new frame on each call, so a setting changed between two calls shows up in the
  // second.
  const auto centre = [&] { return render_test::MeanColor(RenderFrame(), kWidth / 2 - 2, kHeight / 2 - 2, kWidth / 2 + 2, kHeight / 2 + 2); };
  const auto asRgb = [](glm::vec3 c) { return Rgb{c.r * 255, c.g * 255, c.b * 255}; };
  settings.fog = true;
  EXPECT_LT(Distance(centre(), asRgb(settings.fogColor)), 6.0f);
  settings.fog = false;
  EXPECT_LT(Distance(centre(), asRgb(settings.groundColor)), 6.0f);
}

TEST_F(SceneLook, SmokeBrightensWhatIsBehindIt) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  AddMesh(host::meshes::Box({30, 30, 1}), {0.05f, 0.05f, 0.08f, 1}, {0, 0, 20});
  // The baseline has to be rendered before the smoke object exists. The wall is nearly black,
  // which leaves plenty of room for the smoke to brighten it.
  const host::RgbaImage clear = RenderFrame();
  host::SceneObject& o = scene_.CreateObject("Smoke");
  o.transform().SetPosition({0, 0, 10});
  auto& smoke = o.AddComponent<host::ParticleSystem>();
  // With no automatic start, no speed and no fading, the picture depends on the three particles
  // emitted by hand, which stay between the camera and the wall.
  smoke.playOnAwake = false;
  smoke.startSpeed = 0;
  smoke.startSize = 3;
  smoke.startColor = {0.9f, 0.9f, 0.9f, 0.8f};
  smoke.fadeOut = false;
  smoke.Emit(3);
  const host::RgbaImage smoky = RenderFrame();
  const Rgb before = MeanColor(clear, kWidth / 2 - 4, kHeight / 2 - 4, kWidth / 2 + 4, kHeight / 2 + 4);
  const Rgb after = MeanColor(smoky, kWidth / 2 - 4, kHeight / 2 - 4, kWidth / 2 + 4, kHeight / 2 + 4);
  EXPECT_GT(Brightness(after), Brightness(before) + 60);
  EXPECT_GT(renderer().stats().particles, 0);
}

// Count of pixels in the middle rows whose red channel is neither the box's nor the background's.
int InBetweenPixels(const host::RgbaImage& frame) {
  int count = 0;
  for (int y = frame.height / 2 - 10; y < frame.height / 2 + 10; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const int r = frame.At(x, y)[0];
      // The comparison adds 1 or 0. Full red and black both fall outside the range of 31 to 199,
      // so only blended edge pixels count.
      count += r > 30 && r < 200;
    }
  }
  return count;
}

TEST_F(SceneLook, AntiAliasingSoftensEdgesWhenTheQualityAsks) {
  // Without anti-aliasing every pixel is one of the two colours; with it the edges blend.
  AddCamera({0, 0, 0}, {0, 0, 0});
  // Fog would tint the box and the wall by depth and could push their flat colours into the
  // counted range.
  scene_.System<host::RenderSettings>().fog = false;
  auto& box = AddMesh(host::meshes::Box({4, 4, 4}), {1, 0, 0, 1}, {0, 0, 12});
  box.transform().SetEulerAngles({0, 0, 20});  // slanted edges
  auto& wall = AddMesh(host::meshes::Box({100, 100, 1}), {0, 0, 0, 1}, {0, 0, 30});
  box.sharedMaterial()->unlit = wall.sharedMaterial()->unlit = true;  // two flat colours
  host::QualitySettings::SetAntiAliasing(0);
  const int hard = InBetweenPixels(RenderFrame());
  // The same scene is drawn again with only the sample count changed, so the renderer has to pick
  // up the new count between two frames.
  host::QualitySettings::SetAntiAliasing(4);
  const int soft = InBetweenPixels(RenderFrame());
  // The setting is static and would otherwise outlive this test's own use of it.
  host::QualitySettings::SetAntiAliasing(0);
  EXPECT_EQ(hard, 0);
  // One blended pixel for each edge in each row would give 2 * 20 = 40; half of that is enough to
  // pass.
  EXPECT_GE(soft, 20) << "the box's two slanted edges cross twenty rows";
}

TEST_F(SceneLook, BillboardsFaceThePlaneOrThePositionAsTheQualitySays) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  host::SceneObject& o = scene_.CreateObject("Puffs");
  auto& puffs = o.AddComponent<host::ParticleSystem>();
  // A single particle without speed or fading looks the same in both frames, so any differing
  // pixel comes from the way its quad is turned.
  puffs.playOnAwake = false;
  puffs.startSpeed = 0;
  puffs.startSize = 4;
  puffs.fadeOut = false;
  // The particle sits about 54 degrees off the view axis (5.5 across, 4 ahead). On the axis both
  // modes would turn the quad the same way and the frames could match.
  o.transform().SetPosition({5.5f, 0, 4});  // near the edge of the view, where the two differ
  puffs.Emit(1);
  host::QualitySettings::SetBillboardsFaceCameraPosition(false);
  const host::RgbaImage plane = RenderFrame();
  host::QualitySettings::SetBillboardsFaceCameraPosition(true);
  const host::RgbaImage position = RenderFrame();
  EXPECT_NE(plane.rgba, position.rgba);
}

TEST_F(SceneLook, InterfaceDrawsOverTheSceneInOrder) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  host::UiDrawList ui;
  ui.canvasSize = {320, 180};  // one canvas unit per pixel at this size
  host::UiDrawCommand red;
  red.rect = {{20, 20}, {120, 120}};
  red.color = {1, 0, 0, 1};
  red.cornerRadius = 30;
  ui.commands.push_back(red);
  // Starts as a copy of the red quad, so the corner radius must be set back to 0 below. The two
  // squares overlap from 70 to 120 on both axes, which is where the drawing order shows.
  host::UiDrawCommand green = red;
  green.rect = {{70, 70}, {170, 170}};
  green.color = {0, 1, 0, 1};
  green.cornerRadius = 0;
  ui.commands.push_back(green);
  host::UiDrawCommand label;
  label.kind = host::UiDrawCommand::Kind::Text;
  label.rect = {{180, 20}, {310, 80}};
  label.text = "WIN";
  label.fontSize = 40;
  label.color = {1, 1, 1, 1};
  ui.commands.push_back(label);
  const host::RgbaImage frame = RenderFrame(ui);
  // Image rows count from the top: canvas y maps to row height - 1 - y.
  auto at = [&](int x, int y) { return frame.At(x, kHeight - 1 - y); };
  // This point is inside the red square only, outside both the green one and the 30 unit corner
  // areas.
  EXPECT_EQ(at(40, 60)[0], 255);
  EXPECT_EQ(at(40, 60)[1], 0);
  EXPECT_EQ(at(100, 100)[1], 255) << "the later quad covers the earlier one";
  // The corner's arc is centred at (50, 50) with radius 30. The point (22, 22) is about 39.6 away
  // from that centre, so it lies outside the shape.
  EXPECT_NE(at(22, 22)[0], 255) << "the rounded corner is cut off";
  int inked = 0;
  for (int y = 20; y < 80; ++y) {
    // Only near-white pixels count, which leaves out the softened glyph edges. The label's box
    // holds 130 * 60 = 7800 pixels, so 200 asks for a few per cent.
    for (int x = 180; x < 310; ++x) inked += at(x, y)[0] > 240 && at(x, y)[1] > 240 && at(x, y)[2] > 240;
  }
  EXPECT_GT(inked, 200) << "the label's glyphs are drawn";
}

TEST_F(SceneLook, ShowcaseFramesRenderCleanly) {
  render_test::BuildOutdoorScene(scene_);
  // The frame is taken after simulated time has passed; without it there would be too little smoke
  // for the particle count below.
  engine_.Seconds(3.0f);  // let the smoke plume grow
  const host::RgbaImage outdoor = RenderFrame({}, 1280, 720);
  SaveIfAsked(outdoor, "outdoor.png");
  EXPECT_GT(renderer().stats().terrainTiles, 0);
  EXPECT_GT(renderer().stats().particles, 10);
  // Compares the top 40 rows with the bottom 40, averaged over the full width so that single
  // objects weigh little.
  const Rgb sky = MeanColor(outdoor, 0, 0, 1280, 40), ground = MeanColor(outdoor, 0, 680, 1280, 720);
  EXPECT_GT(sky.b, ground.b) << "sky above, ground below";
  EXPECT_GT(Distance(sky, ground), 40);

  const host::RgbaImage panel = RenderFrame(render_test::MenuPanel(), 1280, 720);
  SaveIfAsked(panel, "menu_panel.png");
  const Rgb title = MeanColor(panel, 360, 140, 380, 160);  // the title bar's orange, left of the text
  // High red with low blue accepts a range of oranges, so small changes of shade do not break the
  // test.
  EXPECT_GT(title.r, 200);
  EXPECT_LT(title.b, 80);
}

}  // namespace

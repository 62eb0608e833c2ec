#include <algorithm>

#include <gtest/gtest.h>

#include <vector>

#include "gl_fixture.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "host/render/null_renderer.h"
#include "support/test_engine.h"

namespace {

using host::Vec3;

constexpr int kPropLayer = 10;

host::Camera& AddCamera(host::Scene& scene) {
  host::SceneObject& object = scene.CreateObject("Camera");
  object.SetTag("MainCamera");
  auto& camera = object.AddComponent<host::Camera>();
  // Only this layer gets a distance of its own; the others keep zero and reach to the far plane.
  camera.layerCullDistances[kPropLayer] = 80.0f;
  return camera;
}

// The material belongs to the scene's library and the renderer is given its address. The box is 4
// m wide, so it reaches 2 m to each side of its position.
host::MeshRenderer& AddBox(host::Scene& scene, const char* name, Vec3 position, int layer, glm::vec4 color) {
  host::SceneObject& object = scene.CreateObject(name);
  object.transform().SetPosition(position);
  object.SetLayer(layer);
  auto& material = scene.System<host::MaterialLibrary>().Create(name, color);
  return object.AddComponent<host::MeshRenderer>(host::meshes::Box({4, 4, 4}), &material);
}

bool Contains(const std::vector<const host::MeshRenderer*>& list, const host::MeshRenderer* r) {
  return std::find(list.begin(), list.end(), r) != list.end();
}

struct CullCase {
  const char* name;
  Vec3 position;
  int layer;
  bool visible;
};

class LayerCullDistance : public ::testing::TestWithParam<CullCase> {};

TEST_P(LayerCullDistance, DecidesWhatTheCameraDraws) {
  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("cull");
  AddCamera(scene);
  const CullCase& c = GetParam();
  const auto& box = AddBox(scene, c.name, c.position, c.layer, {1, 0, 0, 1});
  host::NullRenderer renderer;
  renderer.RenderFrame(scene, {}, 1280, 720);
  EXPECT_EQ(Contains(renderer.stats().visibleRenderers, &box), c.visible);
}

// The camera stands at the origin and looks along +z. The first and third rows differ only in
// layer: at 100 m the prop is past its 80 m while the other box is still drawn. The last box lies
// about 76 degrees off the view axis (200 m across, 50 m ahead).
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerCullDistance,
    ::testing::Values(CullCase{"PropBeyondItsDistance", {0, 0, 100}, kPropLayer, false},
                      CullCase{"PropWithinItsDistance", {0, 0, 60}, kPropLayer, true},
                      CullCase{"OtherLayerFarAway", {0, 0, 100}, 0, true},
                      CullCase{"OtherLayerPastFarClip", {0, 0, 1100}, 0, false},
                      CullCase{"BehindTheCamera", {0, 0, -20}, 0, false},
                      CullCase{"OutsideTheSide", {200, 0, 50}, 0, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A renderer with a far mesh draws it only beyond its distance, one with a middle mesh that one
// between its distance and the far one's; culling still goes by the mesh.
TEST(FarDetail, EachMeshIsDrawnOnlyWithinItsDistances) {
  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("far");
  AddCamera(scene);
  host::MeshRenderer& box = AddBox(scene, "Prop", {0, 0, 50}, 0, {1, 0, 0, 1});
  const host::MeshPtr near = box.mesh, mid = host::meshes::Sphere(2, 10, 6), far = host::meshes::Sphere(2, 6, 4);
  host::NullRenderer renderer;
  const auto drawnTriangles = [&](float z) {
    box.transform().SetPosition({0, 0, z});
    renderer.RenderFrame(scene, {}, 1280, 720);
    return renderer.stats().triangles;
  };
  struct Case {
    bool withMid, withFar;
    float z;
    host::MeshPtr drawn;
  };
  // The box reaches 2 m nearer than its centre.
  for (const Case& c : std::vector<Case>{{false, true, 50, near},  {false, true, 150, far},  {true, true, 30, near},
                                         {true, true, 43, near},   {true, true, 45, mid},   {true, true, 90, mid},
                                         {true, true, 150, far},   {true, false, 30, near}, {true, false, 400, mid},
                                         {false, false, 400, near}, {true, true, -150, nullptr}}) {
    SCOPED_TRACE(testing::Message() << "mid " << c.withMid << ", far " << c.withFar << ", at " << c.z);
    box.midMesh = c.withMid ? mid : nullptr;
    box.midDistance = 42.0f;
    box.farMesh = c.withFar ? far : nullptr;
    box.farDistance = 100.0f;
    EXPECT_EQ(drawnTriangles(c.z), c.drawn ? c.drawn->triangleCount() : 0u);
  }
}

TEST(LayerCullDistance, ZeroMeansTheFarClipPlane) {
  host::Camera camera;
  camera.farClipPlane = 500.0f;
  camera.layerCullDistances[3] = 120.0f;
  EXPECT_FLOAT_EQ(camera.CullDistance(3), 120.0f);
  EXPECT_FLOAT_EQ(camera.CullDistance(4), 500.0f);
}

// An untagged camera serves while there is nothing better. The tagged one takes over although it
// was created later, and once disabled it gives the role back.
TEST(CameraMain, PrefersTheCameraTaggedMainCamera) {
  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("cameras");
  auto& first = scene.CreateObject("First").AddComponent<host::Camera>();
  EXPECT_EQ(host::Camera::main(), &first);
  host::SceneObject& tagged = scene.CreateObject("Main");
  tagged.SetTag("MainCamera");
  auto& main = tagged.AddComponent<host::Camera>();
  EXPECT_EQ(host::Camera::main(), &main);
  main.SetEnabled(false);
  EXPECT_EQ(host::Camera::main(), &first);
}

class CullingPixels : public render_test::GlTest {};

// The prop layer's box stands in front of a box on layer 0; past 80 m only the far one shows.
TEST_F(CullingPixels, PropBeyondCullDistanceIsNotDrawn) {
  host::Scene& scene = engine_.Load("pixels");
  AddCamera(scene);
  auto& prop = AddBox(scene, "Prop", {0, 0, 100}, kPropLayer, {1, 0, 0, 1});
  // The wall is further away than the prop's 80 m too, but on layer 0 that limit does not apply.
  AddBox(scene, "Wall", {0, 0, 110}, 0, {0, 0, 1, 1});
  const host::RgbaImage far = RenderFrame();
  // Averages a small block in the middle of the picture. The margin of 40 between the channels
  // leaves room for lighting to change the plain colours.
  const render_test::Rgb centreFar = render_test::MeanColor(far, kWidth / 2 - 2, kHeight / 2 - 2, kWidth / 2 + 2, kHeight / 2 + 2);
  EXPECT_GT(centreFar.b, centreFar.r + 40) << "the blue wall should show through";

  prop.transform().SetPosition({0, 0, 70});
  const host::RgbaImage near = RenderFrame();
  const render_test::Rgb centreNear = render_test::MeanColor(near, kWidth / 2 - 2, kHeight / 2 - 2, kWidth / 2 + 2, kHeight / 2 + 2);
  EXPECT_GT(centreNear.r, centreNear.b + 40) << "the red prop should be drawn within 80 m";
}

}  // namespace

// A GPU-only mesh (merged scenery) frees its arrays once the renderer has uploaded it, and goes
// on drawing exactly as before from the GPU copy, with its counts kept for the frame statistics.

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"

namespace {

using render_test::MeanColor;

class GpuOnlyMesh : public render_test::GlTest {
 protected:
  // engine_ belongs to the base class, so it is already constructed when this initialiser loads
  // the scene.
  host::Scene& scene_ = engine_.Load("gpu only");

  host::SceneObject* box_ = nullptr;

  // The camera keeps its default pose and the box sits 8 units along +z, which puts it in the
  // middle of the frame, where the tests sample.
  void Stage(host::MeshPtr mesh) {
    host::SceneObject& camera = scene_.CreateObject("Camera");
    camera.AddComponent<host::Camera>();
    host::SceneObject& o = scene_.CreateObject("Box");
    box_ = &o;
    o.transform().SetPosition({0, 0, 8});
    auto& look = scene_.System<host::MaterialLibrary>().Create("Red", {0.9f, 0.1f, 0.1f, 1});
    o.AddComponent<host::MeshRenderer>(std::move(mesh), &look);
  }
};

TEST_F(GpuOnlyMesh, DrawsTheSameAfterItsArraysAreFreed) {
  host::MeshPtr box = host::meshes::Box({3, 3, 3});
  // Noted before the first frame, since that frame empties the arrays these values could be worked
  // out from.
  const size_t triangles = box->triangleCount();
  const host::Bounds bounds = box->bounds();
  box->MarkGpuOnly();
  Stage(box);

  const host::RgbaImage first = RenderFrame();
  ASSERT_TRUE(box->released());
  EXPECT_TRUE(box->positions.empty() && box->normals.empty() && box->uvs.empty() && box->indices.empty());
  EXPECT_EQ(box->triangleCount(), triangles);
  EXPECT_EQ(box->bounds().min, bounds.min);
  EXPECT_EQ(box->bounds().max, bounds.max);

  const host::RgbaImage second = RenderFrame();
  const auto boxArea = [](const host::RgbaImage& frame) {
    return MeanColor(frame, kWidth / 2 - 20, kHeight / 2 - 20, kWidth / 2 + 20, kHeight / 2 + 20);
  };
  // An absolute check on red comes first: two frames that both lacked the box would pass the
  // comparisons below.
  EXPECT_GT(boxArea(second).r, 100) << "the box is still drawn from its GPU copy";
  EXPECT_NEAR(boxArea(second).r, boxArea(first).r, 1);
  EXPECT_NEAR(boxArea(second).g, boxArea(first).g, 1);
}

TEST_F(GpuOnlyMesh, ItsGpuCopyGoesWhenTheMeshDoes) {
  host::MeshPtr box = host::meshes::Box({3, 3, 3});
  box->MarkGpuOnly();
  Stage(box);
  RenderFrame();
  const size_t withBox = renderer().meshesOnGpu();
  // The renderer component and the test each hold the mesh. The object is destroyed and a frame
  // run first, then the test's own pointer is dropped, and one more render comes before the count
  // is read again.
  scene_.Destroy(*box_);
  engine_.Frames(1);
  box.reset();
  RenderFrame();
  EXPECT_EQ(renderer().meshesOnGpu(), withBox - 1);
}

// The counterpart of the tests above: without MarkGpuOnly, being drawn must leave the arrays as
// they were.
TEST_F(GpuOnlyMesh, AnOrdinaryMeshKeepsItsArrays) {
  host::MeshPtr box = host::meshes::Box({3, 3, 3});
  const size_t vertices = box->positions.size();
  Stage(box);
  RenderFrame();
  EXPECT_FALSE(box->released());
  EXPECT_EQ(box->positions.size(), vertices);
}

}  // namespace

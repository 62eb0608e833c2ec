/*
 * Checks how small meshes are joined into larger ones in two stages. An assembly places scaled,
 * turned and moved parts in one mesh and splits its indices into submeshes. CutByLook then cuts
 * such a mesh into one piece per submesh, and a batch merges many placed copies of the pieces,
 * grouped by look and measured from the batch's origin. The expected values are worked out by hand
 * from the same generated boxes, spheres and cylinders, so a change to those generators can move
 * the results too.
 */
#include "scenes/models/mesh_assembly.h"

#include <gtest/gtest.h>

#include "host/core/frame_output.h"
#include "host/render/mesh_generators.h"
#include "scenes/models/mesh_batch.h"

namespace {

using host::Vec3;
namespace math = host::math;

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(MeshAssemblyTest, PartsAreScaledThenTurnedThenMoved) {
  const host::MeshPtr box = host::meshes::Box({1, 1, 1});
  scenes::MeshAssembly m("Test");
  // The uneven scale is what exposes the order. Stretching x to 2 and then turning 90 degrees
  // about up lays the long side along z; turning first would leave z at 1 and stretch x instead.
  m.Add(*box, {10, 0, 0}, math::AngleAxis(90.0f, math::kUp), {2, 1, 1});
  const host::MeshPtr out = m.Finish();
  ASSERT_EQ(out->positions.size(), box->positions.size());
  // Every vertex goes where the same scale, turn and move applied by hand put it.
  for (size_t i = 0; i < box->positions.size(); ++i) {
    ExpectNear(out->positions[i], Vec3(10, 0, 0) + math::AngleAxis(90.0f, math::kUp) * (box->positions[i] * Vec3(2, 1, 1)));
    EXPECT_NEAR(glm::length(out->normals[i]), 1.0f, 1e-5f);
  }
  EXPECT_TRUE(out->submeshes.empty()) << "one part needs no submesh list";
  EXPECT_NEAR(out->bounds().max.z - out->bounds().min.z, 2.0f, 1e-4f) << "the stretched x now runs along z";
}

TEST(MeshAssemblyTest, NormalsFollowAStretchedSurface) {
  // A sphere squashed flat: the normal near the rim tilts towards the flat face's axis.
  const host::MeshPtr sphere = host::meshes::Sphere(0.5f, 16, 10);
  scenes::MeshAssembly m("Flat");
  m.Add(*sphere, math::kZero, math::kIdentity, {1, 0.1f, 1});
  const host::MeshPtr out = m.Finish();
  for (size_t i = 0; i < out->positions.size(); ++i) {
    // Normals take the inverse of the scale, so squashing y to 0.1 multiplies their y by 10 before
    // they are made unit length again. A normal of (0.6, 0.8, 0) becomes (0.6, 8, 0), then about
    // (0.075, 0.997, 0).
    const Vec3 expected = math::Normalized(sphere->normals[i] * Vec3(1, 10, 1));
    ExpectNear(out->normals[i], expected);
  }
}

TEST(MeshAssemblyTest, NextSubmeshSplitsTheIndicesByLook) {
  const host::MeshPtr box = host::meshes::Box({1, 1, 1});
  scenes::MeshAssembly m("Two looks");
  // NextSubmesh closes the range added so far. With n indices in a box, the first submesh holds n,
  // and the second starts at n and holds 2n for its two boxes.
  m.Add(*box, math::kZero).NextSubmesh();
  m.Add(*box, {0, 2, 0}).Add(*box, {0, 4, 0});
  const host::MeshPtr out = m.Finish();
  ASSERT_EQ(out->submeshCount(), 2u);
  EXPECT_EQ(out->submesh(0).indexCount, box->indices.size());
  EXPECT_EQ(out->submesh(1).firstIndex, box->indices.size());
  EXPECT_EQ(out->submesh(1).indexCount, 2 * box->indices.size());
}

TEST(MeshAssemblyTest, AddBetweenStretchesAUnitCylinderFromPointToPoint) {
  const host::MeshPtr cylinder = host::meshes::Cylinder(0.5f, 1.0f, 12);
  scenes::MeshAssembly m("Tube");
  // The ends are 4 apart along z, so the cylinder of length 1 is turned onto z and stretched to 4.
  // Its diameter of 1 times the 0.1 scale gives the width checked below.
  m.AddBetween(*cylinder, {1, 1, 1}, {1, 1, 5}, {0.1f, 1, 0.1f});
  const host::Bounds box = m.Finish()->bounds();
  EXPECT_NEAR(box.min.z, 1.0f, 1e-4f);
  EXPECT_NEAR(box.max.z, 5.0f, 1e-4f);
  EXPECT_NEAR(box.max.x - box.min.x, 0.1f, 1e-3f);
}

TEST(MeshBatchTest, CopiesLandInTheirLooksSubmeshRelativeToTheOrigin) {
  scenes::MeshAssembly tree("Tree");
  tree.Add(*host::meshes::Box({0.2f, 2, 0.2f}), {0, 1, 0}).NextSubmesh();
  tree.Add(*host::meshes::Sphere(1.0f, 8, 6), {0, 3, 0});
  const host::MeshPtr treeMesh = tree.Finish();
  // The list gives a look for each submesh in order: the trunk's submesh takes look 2 and the
  // crown's takes look 0.
  const scenes::BatchShape shape = scenes::CutByLook(*treeMesh, {2, 0});
  ASSERT_EQ(shape.pieces.size(), 2u);
  // A box has the same number of vertices whatever its size, so a unit box serves to count the
  // trunk's.
  EXPECT_EQ(shape.pieces[0].positions.size(), host::meshes::Box({1, 1, 1})->positions.size())
      << "a piece keeps only the vertices it uses";

  // Room for three looks, numbered 0 to 2, with positions stored relative to (100, 0, 100). The
  // copy placed at z 110 therefore lands at z 10.
  scenes::MeshBatch batch(3, {100, 0, 100});
  EXPECT_TRUE(batch.empty());
  batch.Add(shape, {100, 0, 110}, math::kIdentity, 1.0f);
  batch.Add(shape, {90, 0, 100}, math::kIdentity, 2.0f);
  std::vector<size_t> looks;
  const host::MeshPtr merged = batch.Finish(looks);

  // This list ties the merged mesh's submeshes back to looks: submesh 0 is look 0 and submesh 1 is
  // look 2. Whoever assigns materials has to go by it, not by the look number.
  EXPECT_EQ(looks, (std::vector<size_t>{0, 2})) << "look 1 had nothing and gets no submesh";
  ASSERT_EQ(merged->submeshCount(), 2u);
  EXPECT_NEAR(merged->bounds().max.z, 10.0f + 1.0f, 1e-3f);  // the first crown, relative to the origin
  EXPECT_NEAR(merged->bounds().min.x, -10.0f - 2.0f, 1e-3f);  // the doubled second crown
  // The doubled tree is the taller one: its crown's centre rises to 6 and its radius to 2, so the
  // top is at 8, against 4 for the first tree.
  EXPECT_NEAR(merged->bounds().max.y, 3.0f * 2.0f + 2.0f, 1e-3f);
}

TEST(MeshBatchTest, WithNoFramesDrawnTheLooksAreTheSameAndTheMeshStaysEmpty) {
  // The drawn flag is static, so a destructor puts it back however the test body ends, and later
  // tests still get their vertices.
  struct RestoreDrawn {
    ~RestoreDrawn() { host::FrameOutput::SetDrawn(true); }
  } restore;
  scenes::MeshAssembly tree("Tree");
  tree.Add(*host::meshes::Box({0.2f, 2, 0.2f}), {0, 1, 0}).NextSubmesh();
  tree.Add(*host::meshes::Sphere(1.0f, 8, 6), {0, 3, 0});
  const scenes::BatchShape shape = scenes::CutByLook(*tree.Finish(), {2, 0});
  // Switched off only after the shape is cut, so the batch is given full pieces and its own
  // handling of the flag is what gets tested.
  host::FrameOutput::SetDrawn(false);
  scenes::MeshBatch batch(3, {100, 0, 100});
  batch.Add(shape, {100, 0, 110}, math::kIdentity, 1.0f);
  // Emptiness goes by what was added, not by stored vertices, so callers take the same path
  // whether or not frames are drawn.
  EXPECT_FALSE(batch.empty());
  std::vector<size_t> looks;
  const host::MeshPtr merged = batch.Finish(looks);
  EXPECT_EQ(looks, (std::vector<size_t>{0, 2}));
  EXPECT_TRUE(merged->positions.empty());
}

}  // namespace

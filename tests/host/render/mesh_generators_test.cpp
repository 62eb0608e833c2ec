#include "host/render/mesh_generators.h"

#include <cmath>
#include <functional>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using host::MeshPtr;
using host::Vec3;

// The mesh is built by a function and not stored, so each test works on a fresh one.
struct GeneratorCase {
  std::string name;
  std::function<MeshPtr()> make;
  Vec3 boundsMin;
  Vec3 boundsMax;
};

// Heights for an n x n grid, row by row along x, uneven in both directions.
std::vector<float> Hills(int n) {
  std::vector<float> h(static_cast<size_t>(n) * n);
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) h[static_cast<size_t>(z) * n + x] = 3.0f * std::sin(x * 0.7f) + 2.0f * std::cos(z * 0.4f);
  }
  return h;
}

const std::vector<GeneratorCase>& Cases() {
  static const std::vector<GeneratorCase> cases = {
      {"Box", [] { return host::meshes::Box({2, 4, 6}); }, {-1, -2, -3}, {1, 2, 3}},
      {"OpenBox",
       [] { return host::meshes::Box({2, 4, 6}, host::meshes::kFacePlusX | host::meshes::kFaceMinusX | host::meshes::kFacePlusY); },
       {-1, -2, -3}, {1, 2, 3}},
      {"Cylinder", [] { return host::meshes::Cylinder(0.5f, 2.0f, 20); }, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {"Sphere", [] { return host::meshes::Sphere(1.5f, 24, 16); }, {-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}},
      {"Capsule", [] { return host::meshes::Capsule(0.5f, 3.0f, 16, 8); }, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
      {"Plane", [] { return host::meshes::Plane(10, 4, 5); }, {-5, 0, -2}, {5, 0, 2}},
      {"TerrainGrid", [] { return host::meshes::TerrainGrid(std::vector<float>(9 * 9, 1.0f), 9, {16, 8}); },
       {0, 1, 0}, {16, 1, 8}},
      {"Ribbon", [] { return host::meshes::Ribbon({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 4.0f, false); },
       {-2, 0, 0}, {10, 0, 12}},
  };
  return cases;
}

class MeshGeneratorTest : public ::testing::TestWithParam<size_t> {};

TEST_P(MeshGeneratorTest, IndicesFormTrianglesWithinTheVertexArrays) {
  const MeshPtr mesh = Cases()[GetParam()].make();
  ASSERT_FALSE(mesh->indices.empty());
  EXPECT_EQ(mesh->indices.size() % 3, 0u);
  EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
  EXPECT_EQ(mesh->uvs.size(), mesh->positions.size());
  for (uint32_t i : mesh->indices) ASSERT_LT(i, mesh->positions.size());
}

// The cross product of two edges follows the index order, so a triangle wound the wrong way gives
// a negative dot product with its vertex normals.
TEST_P(MeshGeneratorTest, NormalsAreUnitAndFrontFacesPointTheirWay) {
  const MeshPtr mesh = Cases()[GetParam()].make();
  for (const Vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
  for (size_t t = 0; t < mesh->indices.size(); t += 3) {
    const Vec3& a = mesh->positions[mesh->indices[t]];
    const Vec3& b = mesh->positions[mesh->indices[t + 1]];
    const Vec3& c = mesh->positions[mesh->indices[t + 2]];
    const Vec3 face = glm::cross(b - a, c - a);
    // The cross product's length is twice the triangle's area; near zero its direction means
    // nothing.
    if (glm::length(face) < 1e-6f) continue;  // pole triangles may be slivers
    const Vec3 vertexNormals = mesh->normals[mesh->indices[t]] + mesh->normals[mesh->indices[t + 1]] +
                               mesh->normals[mesh->indices[t + 2]];
    ASSERT_GT(glm::dot(face, vertexNormals), 0.0f) << "triangle " << t / 3;
  }
}

TEST_P(MeshGeneratorTest, BoundsMatchTheRequestedSize) {
  const GeneratorCase& c = Cases()[GetParam()];
  const MeshPtr mesh = c.make();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh->bounds().min[axis], c.boundsMin[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(mesh->bounds().max[axis], c.boundsMax[axis], 1e-4f) << "axis " << axis;
  }
}

INSTANTIATE_TEST_SUITE_P(AllGenerators, MeshGeneratorTest, ::testing::Range<size_t>(0, 8),
                         [](const auto& caseInfo) { return Cases()[caseInfo.param].name; });

// These shapes are centred on the origin, so a vertex position doubles as its outward direction. A
// unit box corner (0.5, 0.5, 0.5) with normal (1, 0, 0) gives 0.5.
TEST(MeshGenerators, ClosedOutwardShapesHaveNormalsPointingAwayFromTheCentre) {
  for (const MeshPtr& mesh : {host::meshes::Box({1, 1, 1}), host::meshes::Sphere(1, 12, 8),
                              host::meshes::Capsule(0.5f, 2, 12, 6), host::meshes::Cylinder(1, 1, 12)}) {
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
      EXPECT_GE(glm::dot(mesh->positions[i], mesh->normals[i]), 0.0f) << mesh->name() << " vertex " << i;
    }
  }
}

// A box with some faces left out keeps exactly the others, each where the whole box has it.
TEST(MeshGenerators, AnOpenBoxKeepsTheFacesAskedFor) {
  namespace m = host::meshes;
  const std::vector<Vec3> directions = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  const MeshPtr whole = m::Box({2, 4, 6});
  for (unsigned faces : {unsigned{m::kAllBoxFaces}, m::kFacePlusX | m::kFaceMinusX, m::kAllBoxFaces & ~m::kFaceMinusY,
                         m::kAllBoxFaces & ~(m::kFacePlusZ | m::kFaceMinusZ), unsigned{m::kFacePlusZ}}) {
    SCOPED_TRACE(faces);
    const MeshPtr open = m::Box({2, 4, 6}, faces);
    size_t kept = 0;
    for (size_t d = 0; d < directions.size(); ++d) {
      const bool asked = (faces >> d) & 1u;
      kept += asked ? 1 : 0;
      // The face's corners, as the whole box has them.
      for (const MeshPtr& mesh : {whole, open}) {
        size_t corners = 0;
        for (size_t i = 0; i < mesh->positions.size(); ++i) {
          if (glm::dot(mesh->normals[i], directions[d]) > 0.99f) {
            ++corners;
            EXPECT_NEAR(glm::dot(glm::abs(mesh->positions[i]), glm::abs(directions[d])),
                        glm::dot(Vec3(1, 2, 3), glm::abs(directions[d])), 1e-5f);
          }
        }
        EXPECT_EQ(corners, mesh == whole || asked ? 4u : 0u) << "direction " << d;
      }
    }
    EXPECT_EQ(open->triangleCount(), 2 * kept);
  }
}

TEST(MeshGenerators, TerrainGridNormalsLeanAwayFromTheSlope) {
  // Heights rise towards +x: the surface faces up and back towards -x.
  std::vector<float> rising(5 * 5);
  for (int z = 0; z < 5; ++z) {
    for (int x = 0; x < 5; ++x) rising[static_cast<size_t>(z) * 5 + x] = static_cast<float>(x);
  }
  // Five samples over 4 m are 1 m apart and rise by 1 each, a slope of 1, so the normal is (-1, 1,
  // 0) divided by the square root of 2. Border vertices must give the same, so the slope there may
  // not be halved for want of a neighbour.
  const MeshPtr mesh = host::meshes::TerrainGrid(rising, 5, {4, 4});
  for (const Vec3& n : mesh->normals) {
    EXPECT_NEAR(n.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(n.y, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(n.z, 0.0f, 1e-4f);
  }
  const MeshPtr hills = host::meshes::TerrainGrid(Hills(9), 9, {8, 8});
  // Nine samples a side make eight cells a side, each of two triangles: 128.
  EXPECT_EQ(hills->triangleCount(), 8u * 8u * 2u);
}

TEST(MeshGenerators, ClosedRibbonJoinsItsEnds) {
  const std::vector<Vec3> square = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
  const MeshPtr open = host::meshes::Ribbon(square, 2.0f, false);
  const MeshPtr closed = host::meshes::Ribbon(square, 2.0f, true);
  // Four points make three segments of two triangles when open; closing adds a fourth segment.
  EXPECT_EQ(open->triangleCount(), 6u);
  EXPECT_EQ(closed->triangleCount(), 8u);
  // The last row of a closed ribbon lies on its first.
  const size_t last = closed->positions.size() - 2;
  // Each row is a pair of vertices, so the last two positions are compared with the first two.
  EXPECT_NEAR(glm::length(closed->positions[last] - closed->positions[0]), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(closed->positions[last + 1] - closed->positions[1]), 0.0f, 1e-4f);
}

TEST(MeshGenerators, MarkChangedBumpsTheVersion) {
  const MeshPtr mesh = host::meshes::Box();
  const uint64_t before = mesh->version();
  // Moves one vertex far outside the box, so that bounds worked out afresh differ from the old
  // ones.
  mesh->positions[0] = {5, 5, 5};
  mesh->MarkChanged();
  EXPECT_GT(mesh->version(), before);
  EXPECT_FLOAT_EQ(mesh->bounds().max.x, 5.0f);
}

}  // namespace

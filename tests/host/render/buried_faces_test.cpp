#include "host/render/buried_faces.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <gtest/gtest.h>

#include "host/math/noise.h"
#include "host/render/mesh_generators.h"

namespace {

using host::MeshPtr;
using host::Vec3;

// A generated part stretched, turned and placed.
MeshPtr Placed(const MeshPtr& part, Vec3 at, Vec3 scale, Vec3 eulerDegrees = Vec3(0)) {
  const glm::mat4 place = glm::translate(glm::mat4(1.0f), at) *
                          glm::mat4_cast(host::math::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z)) *
                          glm::scale(glm::mat4(1.0f), scale);
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(place)));
  auto placed = std::make_shared<host::Mesh>(*part);
  for (Vec3& p : placed->positions) p = Vec3(place * glm::vec4(p, 1));
  for (Vec3& n : placed->normals) n = glm::normalize(normals * n);
  placed->MarkChanged();
  return placed;
}

// How far along the ray the nearest triangle facing it lies (what a camera there sees first,
// back faces culled), or infinity.
float FirstHit(const std::vector<MeshPtr>& meshes, Vec3 from, Vec3 dir) {
  float nearest = std::numeric_limits<float>::infinity();
  for (const MeshPtr& mesh : meshes) {
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
      const Vec3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                 c = mesh->positions[mesh->indices[t + 2]];
      const Vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
      const float det = glm::dot(e1, p);
      if (det <= 1e-12f) continue;  // edge-on or facing away
      const Vec3 s = from - a;
      const float u = glm::dot(s, p) / det;
      const Vec3 q = glm::cross(s, e1);
      const float v = glm::dot(dir, q) / det;
      if (u < 0 || v < 0 || u + v > 1) continue;
      const float d = glm::dot(e2, q) / det;
      if (d > 0) nearest = std::min(nearest, d);
    }
  }
  return nearest;
}

struct BuriedCase {
  std::string name;
  std::vector<MeshPtr> parts;
  bool someBuried;
};

std::vector<BuriedCase> Cases() {
  namespace m = host::meshes;
  const MeshPtr sphere = m::Sphere(0.5f, 16, 10), cylinder = m::Cylinder(0.5f, 1.0f, 14), box = m::Box();
  return {
      {"CrownsPushedIntoEachOther",
       {Placed(sphere, {0, 3.3f, 0}, {3.4f, 3.0f, 3.4f}), Placed(sphere, {0.7f, 2.8f, 0.4f}, {2.2f, 2.0f, 2.2f})},
       true},
      {"TrunkTopInTheCrown",
       {Placed(cylinder, {0, 1.1f, 0}, {0.36f, 2.2f, 0.36f}), Placed(sphere, {0, 3.3f, 0}, {3.4f, 3.0f, 3.4f})},
       true},
      {"ThreeTiers",
       {Placed(sphere, {0, 2.2f, 0}, {2.6f, 1.7f, 2.6f}), Placed(sphere, {0, 3.45f, 0}, {1.9f, 1.7f, 1.9f}),
        Placed(sphere, {0, 4.7f, 0}, {1.2f, 1.7f, 1.2f})},
       true},
      {"TurnedRocks",
       {Placed(sphere, {0, 0.2f, 0}, {1.6f, 0.9f, 1.2f}), Placed(sphere, {0.45f, 0.1f, 0.2f}, {0.9f, 0.6f, 0.8f}, {0, 30, 15})},
       true},
      {"ABoxInsideABox", {Placed(box, {0, 0, 0}, {2, 2, 2}), Placed(box, {0.2f, 0, 0}, {1, 1, 1}, {10, 20, 30})}, true},
      {"ApartFromEachOther", {Placed(sphere, {0, 0, 0}, {1, 1, 1}), Placed(sphere, {3, 0, 0}, {1, 1, 1})}, false},
      {"FaceToFace", {Placed(box, {0, 0, 0}, {1, 1, 1}), Placed(box, {1, 0, 0}, {1, 1, 1})}, false},
  };
}

class BuriedFaces : public ::testing::TestWithParam<size_t> {};

// From every side and close up, a camera sees the same first surface with the buried faces gone
// as with them; some are gone where parts overlap, none where they do not.
TEST_P(BuriedFaces, LeavingThemOutChangesNothingACameraOutsideSees) {
  const BuriedCase c = Cases()[GetParam()];
  std::vector<const host::Mesh*> parts;
  for (const MeshPtr& part : c.parts) parts.push_back(part.get());
  const std::vector<MeshPtr> kept = host::WithoutBuriedFaces(parts);
  ASSERT_EQ(kept.size(), parts.size());
  size_t before = 0, after = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    before += parts[i]->triangleCount();
    after += kept[i]->triangleCount();
    EXPECT_EQ(kept[i]->name(), parts[i]->name());
    // No vertex is left that no triangle uses, and each keeps its normal and texture place.
    std::vector<bool> used(kept[i]->positions.size());
    for (uint32_t index : kept[i]->indices) used[index] = true;
    for (size_t v = 0; v < used.size(); ++v) EXPECT_TRUE(used[v]) << "part " << i << " vertex " << v;
    EXPECT_EQ(kept[i]->normals.size(), kept[i]->positions.size());
    EXPECT_EQ(kept[i]->uvs.size(), kept[i]->positions.size());
  }
  if (c.someBuried) {
    EXPECT_LT(after, before);
  } else {
    EXPECT_EQ(after, before);
  }
  Vec3 lo(1e9f), hi(-1e9f);
  for (const MeshPtr& part : c.parts) {
    lo = glm::min(lo, part->bounds().min);
    hi = glm::max(hi, part->bounds().max);
  }
  const Vec3 centre = (lo + hi) * 0.5f;
  const float reach = glm::length(hi - lo);
  host::math::Random random(17);
  const auto onSphere = [&] {
    const float z = random.Range(-1.0f, 1.0f), a = random.Range(0.0f, 6.2831853f), r = std::sqrt(1 - z * z);
    return Vec3(r * std::cos(a), z, r * std::sin(a));
  };
  int seen = 0;
  for (int ray = 0; ray < 3000; ++ray) {
    // Cameras from far off to just outside the parts, looking at points all over them.
    const Vec3 from = centre + onSphere() * reach * random.Range(0.8f, 3.0f);
    const Vec3 at = lo + Vec3(random.Value(), random.Value(), random.Value()) * (hi - lo);
    const Vec3 dir = glm::normalize(at - from);
    const float whole = FirstHit(c.parts, from, dir);
    const float culled = FirstHit(kept, from, dir);
    if (std::isinf(whole)) {
      EXPECT_TRUE(std::isinf(culled)) << "ray " << ray;
      continue;
    }
    ++seen;
    EXPECT_NEAR(culled, whole, 1e-4f * reach) << "ray " << ray;
  }
  EXPECT_GT(seen, 1000) << "most rays meet the shape";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuriedFaces, ::testing::Range<size_t>(0, Cases().size()),
                         [](const auto& caseInfo) { return Cases()[caseInfo.param].name; });

}  // namespace

#include "host/render/frustum.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace host {

Frustum Frustum::FromMatrix(const glm::mat4& m) {
  // Rows of the matrix combined as in the classic plane extraction (GL clip space).
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  Frustum f;
  f.planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (glm::vec4& p : f.planes_) p /= glm::length(glm::vec3(p));
  return f;
}

bool Frustum::Intersects(const Bounds& box) const {
  const Vec3 centre = box.center(), extents = box.extents();
  for (const glm::vec4& p : planes_) {
    const Vec3 n(p);
    const float reach = extents.x * std::abs(n.x) + extents.y * std::abs(n.y) + extents.z * std::abs(n.z);
    if (glm::dot(n, centre) + p.w + reach < 0.0f) return false;
  }
  return true;
}

Bounds TransformBounds(const Bounds& local, const glm::mat4& model) {
  const Vec3 centre = Vec3(model * glm::vec4(local.center(), 1.0f));
  const Vec3 e = local.extents();
  // Extents of the rotated box: the absolute matrix applied to the local extents.
  Vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 column(model[axis]);
    reach += glm::abs(column) * e[axis];
  }
  return {centre - reach, centre + reach};
}

}  // namespace host

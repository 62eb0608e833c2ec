#pragma once
// View-frustum tests for culling: six planes taken from a view-projection matrix.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "host/render/mesh.h"

namespace host {

class Frustum {
 public:
  static Frustum FromMatrix(const glm::mat4& viewProjection);
  // False only when the box lies wholly outside one plane (boxes near corners may pass).
  bool Intersects(const Bounds& worldBox) const;

 private:
  std::array<glm::vec4, 6> planes_{};  // xyz inward normal, w offset
};

// The axis-aligned box around a local box moved by `model`.
Bounds TransformBounds(const Bounds& local, const glm::mat4& model);

}  // namespace host

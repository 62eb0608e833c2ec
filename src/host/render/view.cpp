#include "host/render/view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "host/core/transform.h"

namespace host {

float View::DistanceTo(const Bounds& box) const {
  return glm::length(glm::clamp(position, box.min, box.max) - position);
}

float View::CullingDistance(const Bounds& box) const {
  if (camera && camera->layerCullSpherical) return DistanceTo(box);
  // The box's nearest depth along the view axis.
  const Vec3 e = box.extents();
  const float reach = e.x * std::abs(forward.x) + e.y * std::abs(forward.y) + e.z * std::abs(forward.z);
  return glm::dot(box.center() - position, forward) - reach;
}

View MakeView(const Camera& camera, int screenWidth, int screenHeight) {
  View v;
  v.camera = &camera;
  const glm::vec4 r = glm::clamp(camera.rect, glm::vec4(0), glm::vec4(1));
  v.viewport.x = static_cast<int>(std::lround(r.x * screenWidth));
  v.viewport.y = static_cast<int>(std::lround(r.y * screenHeight));
  // At least one pixel, so the aspect never divides by zero.
  v.viewport.width = std::max(1, static_cast<int>(std::lround(r.z * screenWidth)));
  v.viewport.height = std::max(1, static_cast<int>(std::lround(r.w * screenHeight)));
  const float aspect = static_cast<float>(v.viewport.width) / static_cast<float>(v.viewport.height);
  v.view = camera.ViewMatrix();
  v.projection = camera.ProjectionMatrix(aspect);
  v.viewProjection = v.projection * v.view;
  const Transform& t = camera.transform();
  v.position = t.position();
  v.forward = t.forward();
  v.right = t.right();
  v.up = t.up();
  v.frustum = Frustum::FromMatrix(v.viewProjection);
  return v;
}

glm::mat4 WorldMatrix(const Transform& t) {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation());
  local = glm::scale(local, t.localScale());
  // Recursion applies the parents' transforms after the local one, up to the root.
  return t.parent() ? WorldMatrix(*t.parent()) * local : local;
}

}  // namespace host

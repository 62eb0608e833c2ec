#include "host/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "host/core/scene.h"
#include "host/core/scene_manager.h"
#include "host/core/transform.h"

namespace host {

Camera* Camera::main() {
  Scene* scene = SceneManager::Current().current();
  if (!scene) return nullptr;
  Camera* first = nullptr;
  for (Camera* camera : scene->FindComponents<Camera>()) {
    if (!camera->enabled()) continue;
    if (camera->gameObject().tag() == "MainCamera") return camera;
    if (!first) first = camera;
  }
  return first;
}

float Camera::CullDistance(int layer) const {
  const float d = (layer >= 0 && layer < kLayerCount) ? layerCullDistances[static_cast<size_t>(layer)] : 0.0f;
  // The far plane caps the layer's distance: with a far plane of 1000, 200 stays 200 and 1500
  // becomes 1000.
  return d > 0.0f ? std::min(d, farClipPlane) : farClipPlane;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // Scale is left out, so a scaled camera object does not distort the view.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  // Mirror z: the world looks down +z, GL's view space down -z.
  return glm::scale(glm::mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(fieldOfView * math::kDeg2Rad, aspect, nearClipPlane, farClipPlane);
}

void Camera::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

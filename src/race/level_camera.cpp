/*
 * Applies camera settings for the level and keeps no state: each function works on the camera or
 * follower it is handed. GameManager calls them at scene start, finding the camera first and then
 * choosing between chase and tour.
 */
#include "race/level_camera.h"

#include <array>

#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/render/camera.h"
#include "presentation/smooth_follow_advanced.h"

namespace race {

host::Camera* MainCameraOf(const host::Scene& scene) {
  host::Camera* first = nullptr;
  for (host::Camera* camera : scene.FindComponents<host::Camera>()) {
    if (!camera->enabled()) continue;
    if (camera->gameObject().tag() == "MainCamera") return camera;
    // Remembered only as a fallback; the search goes on, since a tagged camera may come later.
    if (!first) first = camera;
  }
  return first;
}

void CullLayerBeyond(host::Camera& camera, int layer, float distance) {
  std::array<float, host::Camera::kLayerCount> distances{};  // 0: the far clip plane
  // The whole table is replaced, so a second call drops the first layer's limit, and a layer out
  // of range clears them all.
  if (layer >= 0 && layer < host::Camera::kLayerCount) distances[static_cast<size_t>(layer)] = distance;
  camera.layerCullDistances = distances;
}

void ChaseBehind(presentation::SmoothFollowAdvanced& follower, host::SceneObject* target) {
  follower.target = target;
  follower.distance = 8.25f;
  follower.rotationDamping = 2.0f;
  follower.heightDamp = true;
  follower.heightDamping = 5.0f;
  follower.focusedHeight = 3.35f;
  follower.minimumHeight = 0.5f;
}

void UseTourLens(host::Camera& camera, const TourLens& lens) {
  camera.nearClipPlane = lens.nearClip;
  camera.fieldOfView = lens.fieldOfView;
}

void RideOn(host::Camera& camera, host::SceneObject& opponent, const TourLens& lens) {
  host::Transform& transform = camera.transform();
  transform.SetParent(&opponent.transform(), true);
  // Set after the parent, because the seat is measured in the opponent's own space: 2.75 up and
  // 0.1 back.
  transform.SetLocalPosition(lens.seat);
}

}  // namespace race

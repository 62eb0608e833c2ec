#pragma once
// The level's main camera as the level manager sets it up: which camera it is, how far it draws
// the props, how the chase camera follows the player, and the tour's ride on an opponent.

#include "host/math/math.h"

namespace host {
class Camera;
class Scene;
class SceneObject;
}  // namespace host

namespace presentation {
class SmoothFollowAdvanced;
}

namespace race {

// The enabled camera tagged "MainCamera", else the first enabled one; null when there is none.
host::Camera* MainCameraOf(const host::Scene& scene);
// Layer `layer` is drawn only within `distance`; every other layer as far as the far clip plane.
void CullLayerBeyond(host::Camera& camera, int layer, float distance);
// The chase camera's settings behind the player's vehicle, aimed at `target`.
void ChaseBehind(presentation::SmoothFollowAdvanced& follower, host::SceneObject* target);

struct TourLens {
  float fieldOfView = 55.0f;
  float nearClip = 0.2f;
  host::Vec3 seat{0.0f, 2.75f, -0.1f};  ///< the camera's place on the opponent it rides
};
void UseTourLens(host::Camera& camera, const TourLens& lens);
// The camera rides on `opponent` from now on, keeping its world orientation of this moment.
void RideOn(host::Camera& camera, host::SceneObject& opponent, const TourLens& lens);

}  // namespace race

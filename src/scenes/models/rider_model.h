#pragma once
// The rider on a quad bike: a torso leaning into the bars, a helmet, legs down to the footrests
// and two arms of upper-arm, forearm and hand bones that IKControl keeps on the grips.
//
// Arm bones follow the layout IKControl expects: the upper arm sits at the shoulder and carries
// IKControl; its local +x runs along the bone to the elbow and its local +z is the elbow hinge.
// At rest the arms point straight ahead with +y towards the rider's middle; the forearm hangs at
// (upper-arm length, 0, 0) and the hand at (forearm length, 0, 0). The bones are empty
// transforms that draw their own meshes and carry no scale.

#include <glm/vec4.hpp>

#include "host/core/scene.h"

namespace presentation {
class IKControl;
}

namespace scenes {

struct RiderLook {
  glm::vec4 suit{0.95f, 0.78f, 0.10f, 1};    ///< riding suit, bright so it reads at a distance
  glm::vec4 trim{0.12f, 0.14f, 0.18f, 1};    ///< gloves, chest plate, helmet peak
  glm::vec4 helmet{0.96f, 0.96f, 0.96f, 1};
};

struct RiderArm {
  host::SceneObject* upperArm = nullptr;  ///< the shoulder joint; carries `ik`
  host::SceneObject* forearm = nullptr;   ///< the elbow joint
  host::SceneObject* hand = nullptr;      ///< the wrist joint
  presentation::IKControl* ik = nullptr;
};

struct RiderModel {
  host::SceneObject* root = nullptr;    ///< "Rider", the torso: a pivot at the hips, unturned
  host::SceneObject* torso = nullptr;   ///< the same object as root; the shoulders hang from it
  host::SceneObject* helmet = nullptr;
  RiderArm leftArm;
  RiderArm rightArm;
};

// Seats a rider on the bike whose parts hang from `bike` with the model's ground origin at
// `origin`, hands reaching for the two grips.
RiderModel BuildRider(host::Scene& scene, host::Transform& bike, const host::Vec3& origin, host::Transform& leftGrip,
                      host::Transform& rightGrip, const RiderLook& look);

}  // namespace scenes

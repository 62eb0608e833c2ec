#pragma once
// A rider's arms on a quad bike's handlebar, laid out the way IKControl expects, for tests and as
// the pattern the level's rider models follow.
//
// Bone layout (all bones are empty transforms; meshes hang under them as separate children so
// their scale never reaches the bones):
//   shoulder mount (torso) -> upper arm -> forearm -> hand
//   - upper arm: its position is the shoulder joint and it carries IKControl. Its local +x runs
//     along the bone to the elbow and its local +z (forward) is the elbow hinge, which must stand
//     at right angles to the bone or the wrist cannot reach the grip. The bend is a negative turn
//     about +z, swinging the elbow towards the bone's local -y. At rest the arms point straight
//     ahead with +y towards the rider's middle, so the hinge points down on the right arm and up
//     on the left, and both elbows bend outwards.
//   - forearm: child of the upper arm at (upperArmLength, 0, 0), no turn of its own, local +x
//     along the bone to the wrist. Its position is the elbow joint.
//   - hand: child of the forearm at (forearmLength, 0, 0). Its position is the wrist joint.
//   IKControl wants forearm, hand and a grip as target; it measures the lengths at scene start.
//
// How the arm settles: each solve starts from the pose the previous frame left, so within about
// half a second the arm settles into a steady pose that depends on the grip, the lengths and
// elbowAngle, not on the bones' rest twist. With elbowAngle 0 the elbows settle above the
// shoulder-grip line, pointing forwards; the rider here uses -15 degrees on the right arm and
// +15 on the left, which settles the elbows out to the sides at about shoulder height. Much
// larger angles make the elbow circle the line while the bars turn.
//
// Handlebar layout:
//   steering head (on the chassis) -> handlebar -> left grip, right grip
//   - the handlebar's rest pose relative to the steering head is the identity: HandlebarsSteering
//     turns it about the head's up axis and blends any other local pose away;
//   - the grips sit at (±gripHalfWidth, 0, 0) on the handlebar and turn with it.

#include <string_view>

#include "host/core/scene.h"
#include "host/math/math.h"
#include "presentation/ik_control.h"

namespace testing_support {

struct ArmRig {
  host::Transform* upperArm = nullptr;  ///< the shoulder joint; carries `ik`
  host::Transform* forearm = nullptr;   ///< the elbow joint
  host::Transform* hand = nullptr;      ///< the wrist joint
  presentation::IKControl* ik = nullptr;
};

struct HandlebarRig {
  host::Transform* head = nullptr;       ///< steering head on the chassis, the handlebar's parent
  host::Transform* handlebar = nullptr;  ///< turns about the head's up axis
  host::Transform* leftGrip = nullptr;
  host::Transform* rightGrip = nullptr;
};

struct RiderRig {
  host::Transform* vehicle = nullptr;
  HandlebarRig bars;
  host::Transform* torso = nullptr;
  ArmRig leftArm;
  ArmRig rightArm;
};

enum class ArmSide { Left, Right };

// Measurements of the standard rider, in metres, vehicle space.
struct RiderLayout {
  static inline const host::Vec3 kHead{0.0f, 1.1f, 0.5f};      ///< steering head
  static constexpr float kGripHalfWidth = 0.3f;
  static inline const host::Vec3 kTorso{0.0f, 1.0f, 0.0f};     ///< seat
  static inline const host::Vec3 kShoulder{0.2f, 0.35f, 0.1f}; ///< right shoulder on the torso; left mirrors x
  static constexpr float kUpperArm = 0.33f;
  static constexpr float kForearm = 0.31f;
  static constexpr float kElbowAngle = 15.0f;  ///< degrees; the right arm uses the negative
};

// The rest orientation of an upper arm pointing straight ahead (see the layout above).
host::Quat ArmRestRotation(ArmSide side);

// An arm under `parent` with its shoulder at `shoulder` (parent space) reaching for `target`
// (may be null; set ik->target later). Bones are named "UpperArmR", "ForearmR", "HandR" (or L).
ArmRig BuildArm(host::Scene& scene, host::Transform& parent, ArmSide side, const host::Vec3& shoulder,
                float upperArmLength, float forearmLength, host::Transform* target);

HandlebarRig BuildHandlebar(host::Scene& scene, host::Transform& parent, const host::Vec3& head,
                            float gripHalfWidth);

// A vehicle root at `position` with the standard handlebar and a rider whose hands hold the
// grips. No steering component is added: tests choose HandlebarsSteering or HandlebarsSteeringAI.
RiderRig BuildRiderRig(host::Scene& scene, std::string_view name, const host::Vec3& position = host::math::kZero);

}  // namespace testing_support

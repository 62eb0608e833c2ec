/*
 * Builds the rider's transform hierarchy from small parts. BuildRiderRig creates the vehicle root,
 * hangs the handlebar and the torso on it, then adds two arms to the torso. The grips from
 * BuildHandlebar become the arms' IK targets, so the bars have to exist before the arms.
 */
#include "support/rider_rig_fixture.h"

#include <string>

namespace testing_support {
namespace {

host::Transform& Bone(host::Scene& scene, std::string name, host::Transform& parent, const host::Vec3& at) {
  host::Transform& bone = scene.CreateObject(std::move(name), &parent).transform();
  bone.SetLocalPosition(at);
  return bone;
}

}  // namespace

host::Quat ArmRestRotation(ArmSide side) {
  // A quarter turn anticlockwise (seen from above) takes the bone's +x to world forward, with +y
  // up and +z to the left; a quarter twist about the bone then turns +y towards the middle.
  const float twist = side == ArmSide::Right ? 90.0f : -90.0f;
  // The twist is the right-hand factor, so it acts about the bone's own +x before the yaw;
  // swapped, it would turn about the parent's x axis.
  return host::math::AngleAxis(-90.0f, host::math::kUp) * host::math::AngleAxis(twist, host::math::kRight);
}

ArmRig BuildArm(host::Scene& scene, host::Transform& parent, ArmSide side, const host::Vec3& shoulder,
                float upperArmLength, float forearmLength, host::Transform* target) {
  const std::string suffix = side == ArmSide::Right ? "R" : "L";
  ArmRig arm;
  arm.upperArm = &Bone(scene, "UpperArm" + suffix, parent, shoulder);
  arm.upperArm->SetLocalRotation(ArmRestRotation(side));
  // Each length is a local offset along the parent bone's +x, so the rest rotation set on the
  // upper arm carries the whole chain. With the standard 0.33 and 0.31 the straight arm spans 0.64
  // m.
  arm.forearm = &Bone(scene, "Forearm" + suffix, *arm.upperArm, {upperArmLength, 0.0f, 0.0f});
  arm.hand = &Bone(scene, "Hand" + suffix, *arm.forearm, {forearmLength, 0.0f, 0.0f});
  arm.ik = &arm.upperArm->gameObject().AddComponent<presentation::IKControl>();
  arm.ik->forearm = arm.forearm;
  arm.ik->hand = arm.hand;
  arm.ik->target = target;
  return arm;
}

HandlebarRig BuildHandlebar(host::Scene& scene, host::Transform& parent, const host::Vec3& head,
                            float gripHalfWidth) {
  HandlebarRig bars;
  bars.head = &Bone(scene, "SteeringHead", parent, head);
  bars.handlebar = &Bone(scene, "Handlebar", *bars.head, host::math::kZero);
  // Children of the handlebar rather than of the head, so the hands' targets move when the bars
  // turn.
  bars.leftGrip = &Bone(scene, "GripL", *bars.handlebar, {-gripHalfWidth, 0.0f, 0.0f});
  bars.rightGrip = &Bone(scene, "GripR", *bars.handlebar, {gripHalfWidth, 0.0f, 0.0f});
  return bars;
}

RiderRig BuildRiderRig(host::Scene& scene, std::string_view name, const host::Vec3& position) {
  RiderRig rig;
  rig.vehicle = &scene.CreateObject(std::string(name)).transform();
  rig.vehicle->SetPosition(position);
  rig.bars = BuildHandlebar(scene, *rig.vehicle, RiderLayout::kHead, RiderLayout::kGripHalfWidth);
  rig.torso = &Bone(scene, "Torso", *rig.vehicle, RiderLayout::kTorso);
  const host::Vec3 right = RiderLayout::kShoulder;
  // Only x changes sign: the right shoulder at (0.2, 0.35, 0.1) gives a left one at (-0.2, 0.35,
  // 0.1).
  const host::Vec3 left{-right.x, right.y, right.z};
  rig.leftArm = BuildArm(scene, *rig.torso, ArmSide::Left, left, RiderLayout::kUpperArm, RiderLayout::kForearm,
                         rig.bars.leftGrip);
  rig.leftArm.ik->elbowAngle = RiderLayout::kElbowAngle;
  rig.rightArm = BuildArm(scene, *rig.torso, ArmSide::Right, right, RiderLayout::kUpperArm,
                          RiderLayout::kForearm, rig.bars.rightGrip);
  rig.rightArm.ik->elbowAngle = -RiderLayout::kElbowAngle;
  return rig;
}

}  // namespace testing_support

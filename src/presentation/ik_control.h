#pragma once
// Two-bone arm solver that keeps a rider's wrist on a handlebar grip. Sits on the upper-arm bone
// (its position is the shoulder); the forearm (elbow) and hand (wrist) are its descendants. It
// runs after every frame (once every LateUpdate is done, see ArmSolveBatch), so it sees the
// handlebar turn of the same frame and overrides whatever pose the bones had.
//
// Rig layout it presumes: the upper arm's own forward axis (+z) is the elbow hinge, at right
// angles to the shoulder-elbow line; the bend is a negative turn about it.
//
// Each solve starts from the pose the bones have when it begins (the previous frame's result
// when nothing re-poses them), so the wrist is on the grip from the first frame while the elbow
// settles over a few frames into a pose set by the grip, the bone lengths and elbowAngle.

#include "host/core/component.h"
#include "host/core/transform_ref.h"

namespace presentation {

class IKControl final : public host::Component {
  DL_COMPONENT(IKControl)
 public:
  host::TransformRef forearm;  ///< forearm bone; its position is the elbow. Set in the scene
  host::TransformRef hand;     ///< hand bone; its position is the wrist. Set in the scene
  host::TransformRef target;   ///< the point the wrist reaches for (a grip). Set in the scene
  float transition = 1.0f;   ///< blend incoming pose (0) .. solved pose (1); clamped and stored back each frame
  float elbowAngle = 0.0f;   ///< degrees the solved arm turns about the shoulder-target line (places the elbow)
  host::TransformRef armIK;        ///< aiming pivot "Arm IK", made at scene start
  host::TransformRef armRotation;  ///< orientation carrier "Arm Rotation", child of armIK
  float upperArmLength = 0.0f;  ///< shoulder-elbow distance measured at scene start, world units
  float forearmLength = 0.0f;   ///< elbow-wrist distance measured at scene start, world units
  float armLength = 0.0f;       ///< upperArmLength + forearmLength

  void Start() override;
  void OnEnable() override;   // joins the scene's ArmSolveBatch
  void OnDisable() override;  // and leaves it
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("forearm", self.forearm);
    visit("hand", self.hand);
    visit("target", self.target);
    visit("transition", self.transition);
    visit("elbowAngle", self.elbowAngle);
    visit("armIK", self.armIK);
    visit("armRotation", self.armRotation);
    visit("upperArmLength", self.upperArmLength);
    visit("forearmLength", self.forearmLength);
    visit("armLength", self.armLength);
  }

  // The after-frame step. The scene's ArmSolveBatch runs it for every started, enabled arm once
  // every LateUpdate of the frame is done.
  void SolveStep();
  // Bones, target and pivots all set: an arm without them is left alone.
  bool wired() const;

  // Shoulder angle between the shoulder-target line and the upper arm, in radians, for a wrist on
  // a target `distance` away (law of cosines). The cosine is bounded to -1..1, so a target nearer
  // than |upper - fore| folds the arm completely instead of giving NaN; a zero distance or a
  // zero-length upper arm counts as a straight arm.
  static float ShoulderBend(float upper, float fore, float distance);

 private:
  void CreatePivots();
  void MeasureLengths();
  // The world values the solve works on: joints, bone orientations and the two pivots.
  struct ArmPose {
    host::Vec3 shoulder, elbow, wrist;
    host::Quat upper, fore;
    host::Vec3 pivotPosition, carrierPosition;
    host::Quat pivot, carrier;
  };
  // The solved pose before blending, from the incoming pose and the wrist's goal.
  ArmPose Solve(const ArmPose& incoming, const host::Vec3& goal) const;
};

}  // namespace presentation

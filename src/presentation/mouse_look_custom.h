#pragma once
// Free look: pointer movement accumulates into a yaw and a pitch, each limited to a range, applied
// on top of the object's orientation at scene start.

#include <cstdint>

#include "host/core/component.h"
#include "host/math/math.h"

namespace presentation {

class MouseLookCustom final : public host::Component {
  DL_COMPONENT(MouseLookCustom)
 public:
  // Which angles pointer movement changes.
  enum class RotationAxes : int32_t { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

  RotationAxes axes = RotationAxes::MouseXAndY;  ///< yaw and pitch, yaw only, or pitch only
  float sensitivityX = 5.0f;     ///< degrees of yaw per unit of "Mouse X"
  float sensitivityY = 5.0f;     ///< degrees of pitch per unit of "Mouse Y"
  float minimumX = -360.0f;      ///< lower yaw limit, degrees
  float maximumX = 360.0f;       ///< upper yaw limit, degrees
  float minimumY = -90.0f;       ///< lower pitch limit, degrees
  float maximumY = 90.0f;        ///< upper pitch limit, degrees
  float rotationX = 0.0f;        ///< accumulated yaw, degrees
  float rotationY = 0.0f;        ///< accumulated pitch, degrees; positive looks up
  host::Quat originalRotation = host::math::kIdentity;  ///< local orientation at scene start

  // Wraps once by a full turn (below -360 up, then above 360 down) and clamps to [min, max].
  static float ClampAngle(float angle, float min, float max);

  void Start() override;
  void Update() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("axes", self.axes);
    visit("sensitivityX", self.sensitivityX);
    visit("sensitivityY", self.sensitivityY);
    visit("minimumX", self.minimumX);
    visit("maximumX", self.maximumX);
    visit("minimumY", self.minimumY);
    visit("maximumY", self.maximumY);
    visit("rotationX", self.rotationX);
    visit("rotationY", self.rotationY);
    visit("originalRotation", self.originalRotation);
  }

 private:
  // A rigid body on the object would turn it too; physics must leave its rotation alone.
  void FreezeBodyRotation();
  void AccumulateYaw(float mouseX);
  void AccumulatePitch(float mouseY);
  host::Quat Yaw() const;
  host::Quat Pitch() const;
};

}  // namespace presentation

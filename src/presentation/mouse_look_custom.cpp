#include "presentation/mouse_look_custom.h"

#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/input/input.h"
#include "host/physics/rigidbody.h"

namespace presentation {
namespace {

// Pitch turns about the left axis so that a positive angle tilts the view up.
const host::Vec3 kLeft{-1.0f, 0.0f, 0.0f};

}  // namespace

// At most one turn is removed before the limits apply. With -360..360, 365 becomes 5, the same
// direction, while 800 becomes 440 and is cut to 360.
float MouseLookCustom::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return host::math::Clamp(angle, min, max);
}

void MouseLookCustom::FreezeBodyRotation() {
  if (auto* body = gameObject().GetComponent<host::Rigidbody>()) body->freezeRotation = true;
}

void MouseLookCustom::Start() {
  FreezeBodyRotation();
  originalRotation = transform().localRotation();
}

void MouseLookCustom::AccumulateYaw(float mouseX) {
  rotationX = ClampAngle(rotationX + mouseX * sensitivityX, minimumX, maximumX);
}

// The limited angle is what gets stored, so movement past a stop is not saved up: at 90 a push of
// 20 more leaves 90, and the first move back shows at once.
void MouseLookCustom::AccumulatePitch(float mouseY) {
  rotationY = ClampAngle(rotationY + mouseY * sensitivityY, minimumY, maximumY);
}

host::Quat MouseLookCustom::Yaw() const { return host::math::AngleAxis(rotationX, host::math::kUp); }
host::Quat MouseLookCustom::Pitch() const { return host::math::AngleAxis(rotationY, kLeft); }

void MouseLookCustom::Update() {
  // Both axes are read before either angle changes.
  const float mouseX = host::Input::GetAxis("Mouse X");
  const float mouseY = host::Input::GetAxis("Mouse Y");
  switch (axes) {
    case RotationAxes::MouseXAndY:
      AccumulateYaw(mouseX);
      AccumulatePitch(mouseY);
      // Right to left: pitch in the object's own frame, then yaw, then the starting orientation.
      transform().SetLocalRotation(originalRotation * Yaw() * Pitch());
      break;
    case RotationAxes::MouseX:
      AccumulateYaw(mouseX);
      transform().SetLocalRotation(originalRotation * Yaw());
      break;
    // A stored value outside the enum also ends up here, as pitch only.
    case RotationAxes::MouseY:
    default:
      AccumulatePitch(mouseY);
      transform().SetLocalRotation(originalRotation * Pitch());
      break;
  }
}

void MouseLookCustom::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation


#include "host/ui/touch_drive_controls.h"

#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"

namespace host {

namespace {

// Nearly every frame has no finger and no button down: then no area needs laying out.
bool AnyPointerDown() {
  if (Input::GetMouseButton(0)) return true;
  for (const Touch& touch : Input::touches()) {
    if (!touch.lifted()) return true;
  }
  return false;
}

}  // namespace

bool TouchDriveControls::AnyPointerInside(const RectTransform* area) const {
  if (!area || !area->gameObject().activeInHierarchy()) return false;
  const UiRect rect = area->WorldRect();
  for (const Touch& touch : Input::touches()) {
    if (!touch.lifted() && rect.Contains(Canvas::ScreenToCanvas(touch.position))) return true;
  }
  return Input::GetMouseButton(0) && rect.Contains(Canvas::ScreenToCanvas(Input::mousePosition()));
}

void TouchDriveControls::Report(VirtualInput::Control control, bool held) {
  // Own copy of what was reported, read by Describe.
  held_[static_cast<size_t>(control)] = held;
  VirtualInput::SetControlHeld(control, held);
}

void TouchDriveControls::Update() {
  using Control = VirtualInput::Control;
  const bool anyDown = AnyPointerDown();
  Report(Control::SteerLeft, anyDown && AnyPointerInside(steerLeft.Get()));
  Report(Control::SteerRight, anyDown && AnyPointerInside(steerRight.Get()));
  Report(Control::Accelerate, anyDown && AnyPointerInside(accelerate.Get()));
  Report(Control::Brake, anyDown && AnyPointerInside(brake.Get()));
}

void TouchDriveControls::OnDisable() {
  // Releases the controls, since a held one would otherwise keep its last reported state.
  for (size_t i = 0; i < kControls; ++i) Report(static_cast<VirtualInput::Control>(i), false);
}

void TouchDriveControls::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

#pragma once
// The on-screen driving controls: four areas (steer left, steer right, accelerate, brake), each
// held while any touch or the held mouse button is inside it. Several fingers at once hold
// several controls. Reports to VirtualInput every frame.

#include <array>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/input/virtual_input.h"
#include "host/math/math.h"

namespace host {

class RectTransform;

class TouchDriveControls final : public Component {
  DL_COMPONENT(TouchDriveControls)
 public:
  Ref<RectTransform> steerLeft;   ///< area of the steer-left control
  Ref<RectTransform> steerRight;  ///< area of the steer-right control
  Ref<RectTransform> accelerate;  ///< area of the accelerator
  Ref<RectTransform> brake;       ///< area of the brake (and reverse)

  bool held(VirtualInput::Control control) const { return held_[static_cast<size_t>(control)]; }

  void Update() override;
  void OnDisable() override;  // releases every control
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("steerLeft", self.steerLeft);
    visit("steerRight", self.steerRight);
    visit("accelerate", self.accelerate);
    visit("brake", self.brake);
    visit("held", std::vector<bool>(self.held_.begin(), self.held_.end()));
  }

 private:
  static constexpr size_t kControls = static_cast<size_t>(VirtualInput::Control::Count);
  bool AnyPointerInside(const RectTransform* area) const;
  void Report(VirtualInput::Control control, bool held);
  std::array<bool, kControls> held_{};
};

}  // namespace host

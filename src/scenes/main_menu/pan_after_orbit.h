#pragma once
// Lets the pointer sway the showroom view without fighting the turntable: a MousePan on its own
// object turns only that object, and this component, on the camera under the orbiting rig, adds
// that turn to the camera's own resting angle after every frame. The rest angle never changes,
// so centring the pointer always brings the view back exactly, however far the rig has orbited.

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/math/math.h"

namespace scenes {

class PanAfterOrbit final : public host::Component {
  DL_COMPONENT(PanAfterOrbit)
 public:
  host::Ref<host::SceneObject> pointerPan;  ///< the object whose MousePan reads the pointer

  void Start() override;
  void LateUpdate() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("pointerPan", self.pointerPan);
    visit("restLocalRotation", self.restLocalRotation_);
  }

 private:
  host::Quat restLocalRotation_{1, 0, 0, 0};
};

}  // namespace scenes

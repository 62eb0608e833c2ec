#include "scenes/main_menu/pan_after_orbit.h"

#include "host/core/transform.h"

namespace scenes {

void PanAfterOrbit::Start() { restLocalRotation_ = transform().localRotation(); }

void PanAfterOrbit::LateUpdate() {
  const host::SceneObject* pan = pointerPan.Get();
  if (!pan) return;
  // Built from the rest angle, not the current one, so the sway cannot accumulate.
  transform().SetLocalRotation(restLocalRotation_ * pan->transform().rotation());
}

void PanAfterOrbit::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace scenes

#include "presentation/sun_position.h"

#include "host/core/transform.h"

namespace presentation {

void SunPosition::SetSunPosition() {
  // Without a camera there is nothing to follow; the sun stays where the scene put it.
  if (!cam) return;
  const host::Vec3 camera = cam->transform().position();
  transform().SetPosition(camera + -transform().forward() * distance);
}

void SunPosition::Start() { SetSunPosition(); }
void SunPosition::Update() { SetSunPosition(); }

void SunPosition::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation

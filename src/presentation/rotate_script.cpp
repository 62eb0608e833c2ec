#include "presentation/rotate_script.h"

#include "host/core/time.h"
#include "host/core/transform.h"

namespace presentation {

void RotateScript::Update() {
  transform().Rotate(host::math::kUp, speed * host::Time::DeltaTime(), host::Space::Self);
}

void RotateScript::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation

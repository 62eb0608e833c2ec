#include "presentation/handlebar_turn.h"

#include "host/core/time.h"

namespace presentation {

host::Quat SteerHandlebar(host::Transform& handlebar, float input, float maxDegrees, float rate) {
  const host::Quat wanted = host::math::AngleAxis(input * maxDegrees, host::math::kUp);
  // Slerp clamps the fraction, so a long frame lands exactly on the wanted turn.
  handlebar.SetLocalRotation(
      host::math::Slerp(handlebar.localRotation(), wanted, rate * host::Time::DeltaTime()));
  return wanted;
}

void HandlebarTurn::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation

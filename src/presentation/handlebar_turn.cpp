#include "presentation/handlebar_turn.h"

#include "host/core/frame_output.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "presentation/handlebar_poses.h"

namespace presentation {

host::Quat SteerHandlebar(host::Transform& handlebar, float input, float maxDegrees, float rate) {
  const host::Quat wanted = host::math::AngleAxis(input * maxDegrees, host::math::kUp);
  // Slerp clamps the fraction, so a long frame lands exactly on the wanted turn.
  handlebar.SetLocalRotation(
      host::math::Slerp(handlebar.localRotation(), wanted, rate * host::Time::DeltaTime()));
  return wanted;
}

void HandlebarTurn::OnEnable() { scene().System<HandlebarPoses>().Add(*this); }

void HandlebarTurn::OnDisable() {
  if (HandlebarPoses* poses = scene().FindSystem<HandlebarPoses>()) poses->Remove(*this);
}

void HandlebarTurn::Settle() { transform().SetLocalRotation(steerAngle); }

void HandlebarTurn::Turn(float input) {
  if (host::FrameOutput::drawn()) {
    steerAngle = SteerHandlebar(transform(), input, angle, speed);
  } else {
    steerAngle = host::math::AngleAxis(input * angle, host::math::kUp);  // wanted, for inspection
  }
}

void HandlebarTurn::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation

#include "scenes/level1/level1_flow_flash.h"

#include <cmath>

#include "host/core/time.h"
#include "host/math/math.h"

namespace scenes {

void CameraFlash::OnEnable() {
  elapsed = 0.0f;
  Apply();
}

void CameraFlash::Update() {
  elapsed += host::Time::DeltaTime();
  Apply();
}

float CameraFlash::AlphaAt(float seconds) const {
  if (length <= 0.0f) return 0.0f;
  // With length 1 and peak 0.85, 0.25 seconds gives 0.425; past the end the clamp holds 0.
  const float half = 0.5f * length;
  return peakAlpha * host::math::Clamp01(1.0f - std::fabs(seconds - half) / half);
}

void CameraFlash::Apply() {
  if (host::Image* image = glow.Get()) image->color.a = AlphaAt(elapsed);
}

void CameraFlash::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace scenes

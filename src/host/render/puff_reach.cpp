#include "host/render/puff_reach.h"

#include <algorithm>
#include <cmath>

namespace host {

float PuffBlendWeight(float alpha, float r) {
  const float edge = std::max(1.0f - r * r, 0.0f);
  return alpha * edge * edge;
}

float UnseenBlendWeight(int bits) {
  const float steps = static_cast<float>((1 << bits) - 1);
  return 0.9f * 0.5f / steps;
}

float PuffReach(float alpha, float unseenWeight) {
  if (unseenWeight <= 0.0f) return 1.0f;
  if (alpha < unseenWeight) return 0.0f;
  // a·(1 − r²)² = w  ⇔  r² = 1 − √(w / a)
  const float r2 = 1.0f - std::sqrt(unseenWeight / alpha);
  return std::sqrt(std::max(r2, 0.0f));
}

}  // namespace host

/*
 * Picks a fragment's drawn alpha, trading thin cover for fewer, denser pixels.
 */
#include "host/render/puff_cover.h"

namespace host {

float DrawnPuffAlpha(float alpha, float noise) {
  if (alpha >= kMinPuffAlpha) return alpha;
  // Alpha 0.05 is drawn at 0.125 where noise is below 0.4, averaging 0.05.
  return noise * kMinPuffAlpha < alpha ? kMinPuffAlpha : 0.0f;
}

}  // namespace host

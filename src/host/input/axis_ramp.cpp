#include "host/input/axis_ramp.h"

#include "host/math/math.h"

namespace host {

float AxisRamp::Step(float value, float target, float seconds) const {
  if (target == 0.0f) return math::MoveTowards(value, 0.0f, fall * seconds);
  if (target * value < 0.0f) value = 0.0f;
  // Easing off a held direction (a script hold dropping from 1 to 0.5) uses the return speed.
  const float speed = (target > 0.0f ? value > target : value < target) ? fall : rise;
  return math::MoveTowards(value, target, speed * seconds);
}

}  // namespace host

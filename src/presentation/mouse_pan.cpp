#include "presentation/mouse_pan.h"

#include "host/core/transform.h"
#include "host/input/input.h"
#include "host/math/math.h"

namespace presentation {

// The fraction is unsigned and only the degrees carry the side: offset -270 with half 540 and
// amount 5 gives 0.5 and -2.5. The zero check prevents a division by zero.
MousePan::Pan MousePan::PanFor(float offset, float half) const {
  if (half == 0.0f) return {0.0f, 0.0f};
  if (offset >= 0.0f) {
    const float fraction = host::math::Clamp01(offset / half);
    return {fraction, fraction * amount};
  }
  const float fraction = host::math::Clamp01(offset / -half);
  return {fraction, -(fraction * amount)};
}

void MousePan::Update() {
  const host::Vec2 pointer = host::Input::mousePosition();
  // Integer halves: an odd screen size drops the half pixel.
  const auto hw = static_cast<float>(host::Input::screenWidth() / 2);
  const auto hh = static_cast<float>(host::Input::screenHeight() / 2);

  // Vertical offset drives x because pitch turns about the x axis.
  const Pan vertical = PanFor(pointer.y - hh, hh);
  x = vertical.fraction;
  xPan = vertical.degrees;
  const Pan horizontal = PanFor(pointer.x - hw, hw);
  y = horizontal.fraction;
  yPan = horizontal.degrees;

  transform().SetRotation(host::math::Euler(xPan, yPan, 0.0f));
}

void MousePan::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation

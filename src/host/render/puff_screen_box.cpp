#include "host/render/puff_screen_box.h"

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>
#include <glm/mat4x4.hpp>

namespace host {

ViewportRect PuffScreenBox(const View& view, glm::vec3 centre, glm::vec3 right, glm::vec3 up, float half) {
  const ViewportRect& vp = view.viewport;
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      const glm::vec3 corner = centre + right * (sx * half) + up * (sy * half);
      const glm::vec4 clip = view.viewProjection * glm::vec4(corner, 1.0f);
      // Near the eye the division blows up; such a puff may cover any of the view.
      if (clip.w <= 1e-4f) return vp;
      const float px = static_cast<float>(vp.x) + (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(vp.width);
      const float py = static_cast<float>(vp.y) + (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(vp.height);
      if (!std::isfinite(px) || !std::isfinite(py)) return vp;
      x0 = std::min(x0, px);
      y0 = std::min(y0, py);
      x1 = std::max(x1, px);
      y1 = std::max(y1, py);
    }
  }
  // Far off screen the box is clamped, so pixel numbers stay well inside an int.
  const auto pixel = [](float v, int lo, int hi) { return static_cast<int>(std::clamp(v, float(lo), float(hi))); };
  const int left = pixel(std::floor(x0) - 1.0f, vp.x - 1, vp.x + vp.width + 1);
  const int bottom = pixel(std::floor(y0) - 1.0f, vp.y - 1, vp.y + vp.height + 1);
  const int rightEdge = pixel(std::ceil(x1) + 1.0f, vp.x - 1, vp.x + vp.width + 1);
  const int top = pixel(std::ceil(y1) + 1.0f, vp.y - 1, vp.y + vp.height + 1);
  return {left, bottom, rightEdge - left, top - bottom};
}

}  // namespace host

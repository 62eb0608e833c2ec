#include "host/render/ui_visible_parts.h"

#include <cmath>

#include <glm/common.hpp>

#include "host/render/uncovered_rects.h"

namespace host {

std::vector<PixelBox> VisibleParts(glm::vec2 lo, glm::vec2 hi, const std::vector<ViewportRect>& covered,
                                   int minCoveredPixels) {
  // The whole pixels the quad touches; cutting them along pixel edges never moves a pixel centre
  // from one side of a cut to the other.
  const int x0 = static_cast<int>(std::floor(lo.x)), y0 = static_cast<int>(std::floor(lo.y));
  const int x1 = static_cast<int>(std::ceil(hi.x)), y1 = static_cast<int>(std::ceil(hi.y));
  if (x1 <= x0 || y1 <= y0) return {{lo, hi}};
  const std::vector<ViewportRect> open = UncoveredRects({x0, y0, x1 - x0, y1 - y0}, covered, minCoveredPixels);
  std::vector<PixelBox> parts;
  parts.reserve(open.size());
  for (const ViewportRect& r : open) {
    const glm::vec2 partLo(static_cast<float>(r.x), static_cast<float>(r.y));
    const glm::vec2 partHi(static_cast<float>(r.x + r.width), static_cast<float>(r.y + r.height));
    parts.push_back({glm::max(lo, partLo), glm::min(hi, partHi)});
  }
  return parts;
}

}  // namespace host

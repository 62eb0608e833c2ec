#pragma once
// What is left of an interface quad once the opaque paint drawn over it later is taken away. The
// results panel dims the whole screen and then lays its opaque card over a third of it: blending
// the dim under the card changes no pixel the player sees, and a software rasteriser pays for
// every one. The quad is drawn as the pieces around the cover instead, each piece keeping the
// whole quad's own coordinates, so its shape (its distance field, its rounded rim) is measured
// from the same edges as before.

#include <vector>

#include <glm/vec2.hpp>

#include "host/render/view.h"

namespace host {

struct PixelBox {
  glm::vec2 lo, hi;  // pixels, origin bottom-left
};

// The parts of the quad [lo, hi] that `covered` (whole pixels, as OpaqueUiRects gives them)
// leaves: every pixel whose centre lies inside the quad and outside every covered rectangle has
// its centre in exactly one part, and no other pixel has its centre in any. The quad's own edges
// stay where they were; the cuts run along pixel edges. Covered rectangles of fewer than
// `minCoveredPixels` inside the quad are not cut around (the pieces would cost more than they
// save). Nothing covered gives the quad itself.
std::vector<PixelBox> VisibleParts(glm::vec2 lo, glm::vec2 hi, const std::vector<ViewportRect>& covered,
                                   int minCoveredPixels = 1);

}  // namespace host

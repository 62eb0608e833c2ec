#pragma once
// What the interface leaves of the world: the part of a viewport outside every rectangle that
// opaque interface paint covers, as rectangles that do not overlap. A pass whose fragments cost
// even when the depth test throws them away (the dust: hundreds of blended billboards, many
// bigger than the screen) draws once per rectangle under a scissor and never reaches the pixels
// under the results card. Each pixel still sees every draw in the same order, so the picture is
// the one drawn without scissors.

#include <vector>

#include "host/render/view.h"

namespace host {

// Pixels of `viewport` covered by none of `covered` (all origin bottom-left), as disjoint
// rectangles: the rows are cut into bands where a covered rectangle starts or ends, each band
// into the stretches between covered ones, and a stretch the band below leaves open too grows
// that band's rectangle instead of starting one. Nothing covered gives the viewport itself; a
// viewport covered whole gives none. Covered rectangles of fewer than `minCoveredPixels` inside
// the viewport are left out, as if nothing covered them: a small one would save a pass fewer
// pixels than the extra rectangles around it cost.
std::vector<ViewportRect> UncoveredRects(const ViewportRect& viewport, const std::vector<ViewportRect>& covered,
                                         int minCoveredPixels = 1);

}  // namespace host

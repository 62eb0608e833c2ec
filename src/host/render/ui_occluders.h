#pragma once
// The screen rectangles the interface covers with opaque paint. The world under them is never
// seen, so the renderer marks them before drawing a camera and the world's fragments there are
// rejected by the depth test before they are shaded (the results card over the live race covers
// a third of the screen).

#include <cstddef>
#include <vector>

#include "host/render/draw_list.h"
#include "host/render/view.h"

namespace host {

// Pixels, origin bottom-left, of the frame `width` x `height` the list is drawn into: for every
// fully opaque quad among commands [first, last), the pixels its paint covers entirely. A rounded
// quad gives two rectangles, the cross inside its corners; its anti-aliased rim and anything
// with alpha below 1 (text, lines, circles, translucent cards) covers nothing.
std::vector<ViewportRect> OpaqueUiRects(const UiDrawList& list, size_t first, size_t last, int width, int height);

// The same rectangles, each with the index of the command that paints it: what a command draws
// under a later one's cover is never seen either.
struct UiCover {
  size_t command;
  ViewportRect rect;
};
std::vector<UiCover> OpaqueUiCovers(const UiDrawList& list, size_t first, size_t last, int width, int height);

}  // namespace host

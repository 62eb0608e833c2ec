#pragma once
// Rectangles of the canvas for overlays that are laid out without a RectTransform.

#include "host/render/draw_list.h"
#include "host/ui/canvas.h"

namespace host {

// A rectangle of the given size at the top edge of the canvas, spanning its width.
inline UiRect TopStrip(float height) {
  const Vec2 size = Canvas::CurrentSize();
  return {{0, size.y - height}, size};
}
inline UiRect BottomStrip(float height) { return {{0, 0}, {Canvas::CurrentSize().x, height}}; }
inline UiRect CentredBox(Vec2 boxSize) {
  const Vec2 centre = Canvas::CurrentSize() * 0.5f;
  return {centre - boxSize * 0.5f, centre + boxSize * 0.5f};
}

}  // namespace host

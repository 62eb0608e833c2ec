#include "host/ui/canvas.h"

#include <algorithm>

#include "host/core/scene.h"
#include "host/input/input.h"

namespace host {

Vec2 Canvas::SizeForScreen(int widthPixels, int heightPixels) {
  // Match the height: 720 units high, the width follows the screen's aspect.
  const float height = UiDrawList::kReferenceHeight;
  // Sides are raised to at least 1, so a zero-sized screen still gives a finite aspect. 2400 by
  // 1080 gives 2.22, a canvas 1600 units wide.
  const float aspect = static_cast<float>(std::max(1, widthPixels)) / static_cast<float>(std::max(1, heightPixels));
  return {height * aspect, height};
}

Vec2 Canvas::CurrentSize() { return SizeForScreen(Input::screenWidth(), Input::screenHeight()); }

Vec2 Canvas::ScreenToCanvas(Vec2 pixels) {
  const float unitsPerPixel = UiDrawList::kReferenceHeight / static_cast<float>(Input::screenHeight());
  return pixels * unitsPerPixel;
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) {
  const float pixelsPerUnit = static_cast<float>(Input::screenHeight()) / UiDrawList::kReferenceHeight;
  return canvasPoint * pixelsPerUnit;
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
  std::vector<Canvas*> canvases = scene.FindComponents<Canvas>(false);
  std::erase_if(canvases, [](const Canvas* c) { return !c->enabled(); });
  // The sort must be stable: canvases of equal sortingOrder keep the order in which the scene
  // listed them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

void Canvas::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

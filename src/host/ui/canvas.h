#pragma once
// The root of a tree of user-interface objects. A canvas is 720 units high and as wide as the
// screen's aspect makes it (1280 on a 16:9 screen): the layout matches the screen's height, and
// anchored elements follow the left and right edges on wider or narrower screens.

#include <vector>

#include "host/core/component.h"
#include "host/render/draw_list.h"

namespace host {

class Scene;

class Canvas final : public Component {
  DL_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;  ///< canvases with a higher order draw later (on top) and are hit first

  // Size of every canvas for the current screen, in canvas units.
  static Vec2 CurrentSize();
  static Vec2 SizeForScreen(int widthPixels, int heightPixels);
  // Screen pixels (origin bottom-left) to canvas units, and back.
  static Vec2 ScreenToCanvas(Vec2 pixels);
  static Vec2 CanvasToScreen(Vec2 canvasPoint);
  UiRect rect() const { return {{0, 0}, CurrentSize()}; }

  // Active, enabled canvases of a scene in draw order: by sortingOrder, then hierarchy order.
  static std::vector<Canvas*> InDrawOrder(const Scene& scene);

  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("sortingOrder", self.sortingOrder);
  }
};

}  // namespace host

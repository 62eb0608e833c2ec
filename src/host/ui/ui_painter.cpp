#include "host/ui/ui_painter.h"

#include "host/core/scene.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui_overlay.h"
#include "host/ui/ui_tree.h"

namespace host {

void PaintCanvases(const Scene& scene, UiDrawList& out) {
  bool heldMarked = false;
  for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
    if (canvas->liveOverHeldWorld && !heldMarked) {
      out.heldCommands = out.commands.size();
      heldMarked = true;
    }
    ForEachCanvasElement(canvas->gameObject(), [&](const SceneObject& object) {
      const auto graphics = object.GetComponents<Graphic>();
      if (graphics.empty()) return;
      const UiRect rect = ElementRect(object);
      for (const Graphic* graphic : graphics) {
        if (graphic->enabled()) graphic->Paint(rect, out);
      }
    });
  }
}

void PaintOverlays(UiDrawList& out) {
  for (const UiOverlay* overlay : UiOverlays::All()) overlay->Paint(out);
}

void PaintUserInterface(const Scene* scene, UiDrawList& out) {
  // Painting only adds to the list, so the previous frame's content must go first.
  out.Clear();
  out.canvasSize = Canvas::CurrentSize();
  if (scene) PaintCanvases(*scene, out);
  PaintOverlays(out);
}

}  // namespace host

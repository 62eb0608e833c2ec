#include "host/ui/event_system.h"

#include "host/core/scene.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"
#include "host/ui/ui_tree.h"

namespace host {
namespace {

// Whether a press at the point lands on this very object: one of its raycast graphics, or a
// selectable without any graphic, covers the point.
bool Hits(const SceneObject& object, Vec2 point) {
  bool hasGraphic = false;
  for (const Graphic* graphic : object.GetComponents<Graphic>()) {
    hasGraphic = true;
    if (graphic->enabled() && graphic->raycastTarget && ElementRect(object).Contains(point)) return true;
  }
  if (hasGraphic) return false;
  const auto* selectable = object.GetComponent<Selectable>();
  return selectable && selectable->enabled() && object.GetComponent<RectTransform>() &&
         ElementRect(object).Contains(point);
}

// The selectable that takes presses on an object: the nearest enabled one at or above it,
// up to its canvas.
Selectable* PressTarget(const SceneObject& hit) {
  for (const Transform* t = &hit.transform(); t; t = t->parent()) {
    for (Selectable* s : t->gameObject().GetComponents<Selectable>()) {
      if (s->enabled()) return s;
    }
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

UiHit RaycastUi(const Scene& scene, Vec2 canvasPoint) {
  const std::vector<Canvas*> canvases = Canvas::InDrawOrder(scene);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const SceneObject* top = nullptr;
    ForEachCanvasElement((*it)->gameObject(), [&](const SceneObject& object) {
      if (Hits(object, canvasPoint)) top = &object;  // later in draw order is on top
    });
    if (top) return {const_cast<SceneObject*>(top), PressTarget(*top)};
  }
  return {};
}

}  // namespace host

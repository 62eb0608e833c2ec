#pragma once
// Walks a canvas's elements in draw order: the canvas object first, then children in order,
// depth first, skipping inactive objects and nested canvases (they are drawn on their own).

#include "host/core/scene_object.h"
#include "host/ui/canvas.h"

namespace host {

template <class Visit>
void ForEachCanvasElement(const SceneObject& object, Visit&& visit, bool isCanvasRoot = true) {
  if (!object.activeInHierarchy()) return;
  if (!isCanvasRoot && object.GetComponent<Canvas>()) return;
  visit(object);
  for (const Transform* child : object.transform().children()) {
    ForEachCanvasElement(child->gameObject(), visit, false);
  }
}

}  // namespace host

/*
 * Picks one of two anchored places for the RectTransform on its own object by comparing the canvas
 * width with minimumWidth. The choice is made afresh on each Update, so a resized canvas needs no
 * notification.
 */
#include "host/ui/narrow_screen_placement.h"

#include "host/core/scene_object.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"

namespace host {

void NarrowScreenPlacement::Update() {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  const bool wide = Canvas::CurrentSize().x >= minimumWidth;
  // Handing back the current sizeDelta keeps the element's size; SetAnchoredBox overwrites the
  // anchors and centres the pivot.
  rect->SetAnchoredBox(wide ? wideAnchor : narrowAnchor, wide ? widePosition : narrowPosition, rect->sizeDelta);
}

void NarrowScreenPlacement::Describe(FieldSink& out) const {
  out.Field("minimumWidth", minimumWidth);
  out.Field("wideAnchor", Vec3(wideAnchor.x, wideAnchor.y, 0));
  out.Field("widePosition", Vec3(widePosition.x, widePosition.y, 0));
  out.Field("narrowAnchor", Vec3(narrowAnchor.x, narrowAnchor.y, 0));
  out.Field("narrowPosition", Vec3(narrowPosition.x, narrowPosition.y, 0));
}

}  // namespace host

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
  DescribeFields(*this, out);
}

}  // namespace host

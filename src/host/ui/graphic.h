#pragma once
// Something the user interface draws inside its RectTransform: an image, a text, the minimap.
// Graphics with raycastTarget set are what pointers and touches hit (and what blocks them).

#include "host/core/component.h"
#include "host/render/draw_list.h"
#include "host/ui/color.h"

namespace host {

class Graphic : public Component {
 public:
  Color color = colors::kWhite;  ///< base colour (straight alpha)
  bool raycastTarget = true;     ///< whether pointers hit (and stop at) this graphic

  // Multiplied into the colour when drawn; the element's button sets it for its states.
  Color tint = colors::kWhite;
  Color DrawColor() const { return color * tint; }

  // Adds this graphic's draw commands for its rectangle on the canvas.
  virtual void Paint(const UiRect& rect, UiDrawList& out) const = 0;
};

}  // namespace host

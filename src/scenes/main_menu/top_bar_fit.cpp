#include "scenes/main_menu/top_bar_fit.h"

#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"

namespace scenes {

void TopBarFit::Update() {
  const float width = host::Canvas::CurrentSize().x;
  const float leftOfRow = width - rightRowWidth - coinWidth;  // with the coins in the strip
  // rightRowWidth ends with a gap, which is added back here. At width 1280, with 526 for the
  // controls, 210 for coins and titleRight 600, 544 < 612 drops the coins and 766 >= 612 keeps the
  // name.
  const float leftOfControls = width - rightRowWidth + gap;   // with the coins below it
  secondRow_ = leftOfRow < titleRight + gap;
  SetShown(title, (secondRow_ ? leftOfControls : leftOfRow) >= titleRight + gap);
  if (host::RectTransform* pill = coins.Get()) {
    pill->anchoredPosition = secondRow_ ? host::Vec2(-(margin + coinWidth / 2), -rowDrop)
                                        : host::Vec2(-(rightRowWidth + coinWidth / 2), 0);
  }
}

void TopBarFit::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace scenes

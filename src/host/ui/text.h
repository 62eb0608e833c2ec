#pragma once
// A text label. The renderer places the text inside the element's rectangle by `alignment`.

#include <string>

#include "host/ui/graphic.h"

namespace host {

class Text final : public Graphic {
  DL_COMPONENT(Text)
 public:
  Text() { raycastTarget = false; }  // labels let touches through to what lies under them

  std::string text;                                ///< UTF-8
  float fontSize = 28;                             ///< canvas units (line height)
  TextAnchor alignment = TextAnchor::MiddleCenter;

  void Paint(const UiRect& rect, UiDrawList& out) const override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("text", self.text);
    visit("color", self.color);
    visit("fontSize", self.fontSize);
    visit("alignment", self.alignment);
  }
};

}  // namespace host

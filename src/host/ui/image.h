#pragma once
// A filled rectangle, optionally with rounded corners: panels, button faces, bars and lights.

#include "host/ui/graphic.h"

namespace host {

class Image final : public Graphic {
  DL_COMPONENT(Image)
 public:
  float cornerRadius = 0;  ///< canvas units; 0 draws square corners

  void Paint(const UiRect& rect, UiDrawList& out) const override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("color", self.color);
    visit("raycastTarget", self.raycastTarget);
    visit("cornerRadius", self.cornerRadius);
  }
};

}  // namespace host

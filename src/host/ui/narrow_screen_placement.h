#pragma once
// Moves an element to a second place when the canvas is narrower than it needs: on 4:3 a button
// that sits beside another on 16:9 goes above it instead. Both places are anchored boxes of the
// element's own size.

#include "host/core/component.h"
#include "host/math/math.h"

namespace host {

class NarrowScreenPlacement final : public Component {
  DL_COMPONENT(NarrowScreenPlacement)
 public:
  float minimumWidth = 0;       ///< canvas units from which the wide place is used
  Vec2 wideAnchor{0.5f, 0.5f}, widePosition{0, 0};
  Vec2 narrowAnchor{0.5f, 0.5f}, narrowPosition{0, 0};

  void Start() override { Update(); }
  void Update() override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("minimumWidth", self.minimumWidth);
    visit("wideAnchor", Vec3(self.wideAnchor.x, self.wideAnchor.y, 0));
    visit("widePosition", Vec3(self.widePosition.x, self.widePosition.y, 0));
    visit("narrowAnchor", Vec3(self.narrowAnchor.x, self.narrowAnchor.y, 0));
    visit("narrowPosition", Vec3(self.narrowPosition.x, self.narrowPosition.y, 0));
  }
};

}  // namespace host

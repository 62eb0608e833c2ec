#pragma once
// Marks the paint a player vehicle wears: shows its marker (a bright ring round the swatch)
// while the progress store's selection for that vehicle is this paint. A paint 2 only tried
// on, not bought, is not marked: the mark is what the bike will race in.

#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace menu {

class PaintMark final : public host::Component {
  DL_COMPONENT(PaintMark)
 public:
  int vehicle = 1;                      ///< 1 or 2
  int paint = 0;                        ///< 0 paint 1, 1 paint 2, as the store keeps it
  host::Ref<host::SceneObject> marker;  ///< shown while this paint is the selected one

  static bool IsSelected(int vehicle, int paint);

  void Update() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("vehicle", self.vehicle);
    visit("paint", self.paint);
    visit("marker", self.marker);
  }
};

}  // namespace menu

#pragma once
// A small map of the course in a corner of the screen, centred on the tracked transform with
// north (+z) up: the route outline, a dot per competitor and the player highlighted. Sits on a
// RectTransform under a canvas; the map fills that rectangle.

#include <vector>

#include "host/core/transform_ref.h"
#include "host/math/math.h"
#include "host/ui/graphic.h"

namespace host {

class MinimapOverlay final : public Graphic {
  DL_COMPONENT(MinimapOverlay)
 public:
  MinimapOverlay();

  TransformRef playerTransform;            ///< the map follows this transform (may be unset)
  std::vector<Vec2> route;                 ///< closed route outline, world (x, z) in metres
  std::vector<TransformRef> competitors;   ///< opponents shown as dots (inactive ones are left out)
  float viewRadius = 150;                  ///< metres from the centre to the map's nearer edge

  Color routeColor{0.95f, 0.85f, 0.6f, 1};
  Color competitorColor{0.9f, 0.2f, 0.15f, 1};
  Color playerColor{0.2f, 0.85f, 1.0f, 1};

  // World (x, z) to a point inside the map rectangle.
  Vec2 MapPoint(const UiRect& rect, Vec2 worldXZ) const;
  Vec2 centre() const;  ///< world (x, z) at the map's centre

  void Paint(const UiRect& rect, UiDrawList& out) const override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("playerTransform", self.playerTransform);
    visit("competitors", self.competitors);
    visit("routePoints", static_cast<int>(self.route.size()));
    visit("viewRadius", self.viewRadius);
  }

 private:
  void PaintRoute(const UiRect& rect, UiDrawList& out) const;
  void PaintDot(const UiRect& rect, Vec2 worldXZ, float radius, const Color& color, UiDrawList& out) const;
};

}  // namespace host

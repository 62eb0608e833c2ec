#pragma once
// Layout of a user-interface element inside its parent's rectangle, in canvas units.
// The anchors are fractions of the parent's rectangle; the element's rectangle is the anchored
// area grown by sizeDelta and moved by anchoredPosition, measured at the pivot:
//   anchorMin = anchorMax = (0.5, 0.5), sizeDelta = (200, 80)  -> a 200 x 80 box at the centre
//   anchorMin = (0, 0), anchorMax = (1, 1), sizeDelta = (0, 0)  -> fills the parent
// The parent rectangle is the nearest ancestor with a RectTransform; a Canvas object, or an
// element with no such ancestor, spans the whole canvas.

#include "host/core/component.h"
#include "host/math/math.h"
#include "host/render/draw_list.h"

namespace host {

class RectTransform final : public Component {
  DL_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};       ///< fraction of the parent rect, (0,0) bottom-left
  Vec2 anchorMax{0.5f, 0.5f};       ///< fraction of the parent rect, (1,1) top-right
  Vec2 pivot{0.5f, 0.5f};           ///< fraction of the own rect that anchoredPosition places
  Vec2 anchoredPosition{0, 0};      ///< canvas units from the anchor reference point to the pivot
  Vec2 sizeDelta{100, 100};         ///< canvas units added to the anchored area's size

  // The element's rectangle on the canvas, through the chain of parent rectangles.
  UiRect WorldRect() const;
  Vec2 WorldCenter() const;
  // Rectangle of this element's parent (the whole canvas at the top of a tree).
  UiRect ParentRect() const;
  // The layout rule itself, for a given parent rectangle.
  UiRect RectIn(const UiRect& parent) const;

  // Layout shorthands for scene builders.
  void SetAnchoredBox(Vec2 anchor, Vec2 position, Vec2 size);  // a fixed-size box at an anchor
  void Stretch(Vec2 minInset = {0, 0}, Vec2 maxInset = {0, 0}); // fill the parent minus insets

  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("anchorMin", self.anchorMin);
    visit("anchorMax", self.anchorMax);
    visit("pivot", self.pivot);
    visit("anchoredPosition", self.anchoredPosition);
    visit("sizeDelta", self.sizeDelta);
    const UiRect rect = self.WorldRect();
    visit("rectMin", rect.min);
    visit("rectMax", rect.max);
  }
};

class SceneObject;
// The rectangle an object's graphics fill: its RectTransform's, the whole canvas for a Canvas
// object, else its parent's.
UiRect ElementRect(const SceneObject& object);

}  // namespace host

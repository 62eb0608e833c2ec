#include "host/ui/rect_transform.h"

#include "host/core/scene_object.h"
#include "host/ui/canvas.h"

namespace host {
namespace {

UiRect WholeCanvas() { return {{0, 0}, Canvas::CurrentSize()}; }

// The rectangle an object lays its children out in: a canvas spans the screen, an element has
// its own rectangle, anything else passes its parent's through.
UiRect ContainerRect(const Transform* t) {
  for (; t; t = t->parent()) {
    const SceneObject& object = t->gameObject();
    // Tested before RectTransform, so a canvas that has both still spans the screen.
    if (object.GetComponent<Canvas>()) return WholeCanvas();
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->WorldRect();
  }
  return WholeCanvas();
}

}  // namespace

UiRect RectTransform::RectIn(const UiRect& parent) const {
  const Vec2 parentSize = parent.max - parent.min;
  const Vec2 anchorLow = parent.min + anchorMin * parentSize;
  const Vec2 anchorHigh = parent.min + anchorMax * parentSize;
  const Vec2 size = (anchorHigh - anchorLow) + sizeDelta;
  // On one axis, with a parent from 0 to 1000, both anchors 1, pivot 0.5, anchoredPosition -60 and
  // sizeDelta 100, the pivot lands at 940 and the element spans 890 to 990.
  const Vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
  const Vec2 low = pivotPoint - size * pivot;
  return {low, low + size};
}

UiRect RectTransform::ParentRect() const { return ContainerRect(transform().parent()); }

UiRect RectTransform::WorldRect() const {
  if (gameObject().GetComponent<Canvas>()) return WholeCanvas();
  return RectIn(ParentRect());
}

Vec2 RectTransform::WorldCenter() const {
  const UiRect r = WorldRect();
  return (r.min + r.max) * 0.5f;
}

void RectTransform::SetAnchoredBox(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  pivot = {0.5f, 0.5f};
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::Stretch(Vec2 minInset, Vec2 maxInset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // Grow by -(both insets) and move the centre by half their difference.
  sizeDelta = -(minInset + maxInset);
  // In a parent 200 wide, insets of 10 and 30 give sizeDelta -40 and position -10: a width of 160
  // centred on 90, so 10 to 170.
  anchoredPosition = (minInset - maxInset) * 0.5f;
}

UiRect ElementRect(const SceneObject& object) {
  if (object.GetComponent<Canvas>()) return WholeCanvas();
  if (const auto* rect = object.GetComponent<RectTransform>()) return rect->WorldRect();
  return ContainerRect(object.transform().parent());
}

void RectTransform::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

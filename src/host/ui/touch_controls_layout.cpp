#include "host/ui/touch_controls_layout.h"

#include "host/core/scene_object.h"
#include "host/settings/settings.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"

namespace host {
namespace {

void Place(RectTransform* area, Vec2 anchor, float x, float y, float sideLength) {
  if (area) area->SetAnchoredBox(anchor, {x, y}, {sideLength, sideLength});
}

}  // namespace

void TouchControlsLayout::Start() { Update(); }

void TouchControlsLayout::Update() {
  const PlayerSettings& s = Settings::Current();
  const float controlSide = side * s.controlsSize;
  PlacePairs(controlSide, s.controlsHand == ControlsHand::Left);
  Fade(s.controlsOpacity);
  PlaceCentrePiece(controlSide);
}

void TouchControlsLayout::PlacePairs(float controlSide, bool leftHanded) const {
  // Distances from the screen edge to the control centres. With the default fields at size 1, near
  // is 36 + 75 = 111 and far is 36 + 225 + 22 = 283; the 172 between them is one side plus the
  // gap.
  const float near = margin + controlSide / 2;
  const float far = margin + controlSide * 1.5f + gap;
  // The steering pair reads left to right in either corner; so do the pedals (brake, gas).
  const Vec2 steerCorner = leftHanded ? Vec2(1, 0) : Vec2(0, 0);
  const Vec2 pedalCorner = leftHanded ? Vec2(0, 0) : Vec2(1, 0);
  // Offsets from a right-hand corner are negative, so there the left control of a pair takes -far
  // and the right one -near.
  const float steerInner = leftHanded ? -far : near, steerOuter = leftHanded ? -near : far;
  const float pedalInner = leftHanded ? near : -far, pedalOuter = leftHanded ? far : -near;
  Place(steerLeft.Get(), steerCorner, steerInner, near, controlSide);
  Place(steerRight.Get(), steerCorner, steerOuter, near, controlSide);
  Place(brake.Get(), pedalCorner, pedalInner, near, controlSide);
  Place(accelerate.Get(), pedalCorner, pedalOuter, near, controlSide);
}

void TouchControlsLayout::Fade(float opacity) const {
  for (const Ref<RectTransform>* area : {&steerLeft, &steerRight, &brake, &accelerate}) {
    if (!*area) continue;
    if (auto* face = (*area)->gameObject().GetComponent<Image>()) face->color.a = opacity;
    for (Text* label : (*area)->gameObject().GetComponentsInChildren<Text>(true)) {
      // Labels stay 0.3 more opaque than their button, up to 1: opacity 0.5 gives 0.8.
      label->color.a = std::min(1.0f, opacity + 0.3f);
    }
  }
}

// Lifted, it sits over the right-hand pair rather than over the middle of the screen, where the
// bike is.
void TouchControlsLayout::PlaceCentrePiece(float controlSide) {
  RectTransform* piece = centrePiece.Get();
  if (!piece) return;
  const float pairWidth = margin + 2 * controlSide + gap;
  // The same space is kept on both sides, so the piece stays centred. At size 1 a pair takes 36 +
  // 300 + 22 = 358, and with another gap each side a canvas 1280 wide leaves 1280 - 760 = 520.
  const float room = Canvas::CurrentSize().x - 2 * (pairWidth + gap);
  const Vec2 size = piece->sizeDelta;
  centreLifted_ = size.x > room;
  if (!centreLifted_) {
    piece->SetAnchoredBox({0.5f, 0}, {0, margin + size.y / 2}, size);
    return;
  }
  // Always on the right: the left side of the screen holds the minimap and the standings.
  piece->SetAnchoredBox({1, 0}, {-(margin + size.x / 2), margin + controlSide + gap + size.y / 2}, size);
}

void TouchControlsLayout::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

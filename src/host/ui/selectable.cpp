/*
 * Turns the pointer flags and the interactable flag into one tint on the target graphic.
 * LateUpdate applies it again each time, so a change of state needs no call of its own.
 */
#include "host/ui/selectable.h"

#include "host/core/scene_object.h"
#include "host/ui/graphic.h"

namespace host {

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

void Selectable::SetPointerState(bool highlighted, bool pressed) {
  highlighted_ = highlighted;
  pressed_ = pressed;
}

Color Selectable::StateColor() const {
  // Order is priority: disabled beats pressed, and pressed beats highlighted or selected.
  if (!interactable) return colors.disabledColor;
  if (pressed_) return colors.pressedColor;
  if (highlighted_ || ShowsSelected()) return colors.highlightedColor;
  return colors.normalColor;
}

void Selectable::ApplyTint() const {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) graphic = gameObject().GetComponent<Graphic>();
  if (graphic) graphic->tint = StateColor();
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
  // Cleared before tinting, so the pressed colour does not stay behind.
  highlighted_ = pressed_ = false;
  ApplyTint();
}

}  // namespace host

#pragma once
// What a pointer can press: buttons and input fields. A selectable is pressable only while it
// is interactable, its component is enabled and its object is active; its colour states tint
// its target graphic (the Image on the same object unless set otherwise).

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/ui/color.h"

namespace host {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};  ///< pointer over it
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};      ///< held down
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};  ///< not interactable
};

class Selectable : public Component {
 public:
  bool interactable = true;  ///< false: shown greyed, presses do nothing
  bool navigable = true;     ///< false: the keyboard and controller focus passes it by (a HUD button)
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  ///< tinted by the states; found on the own object when unset

  // interactable, enabled and active in the hierarchy.
  bool IsInteractable() const;

  // Pointer state, set by the event system.
  bool highlighted() const { return highlighted_; }
  bool pressed() const { return pressed_; }
  void SetPointerState(bool highlighted, bool pressed);

  // What a press does the moment it lands (focus an input field), and what a completed press
  // (pressed and released over this element, still interactable) does.
  virtual void OnPointerDown() {}
  virtual void OnPointerClick() = 0;

  void LateUpdate() override;  // applies the tint of the current state
  void OnDisable() override;

 protected:
  virtual bool ShowsSelected() const { return false; }  // drawn highlighted while selected
  Color StateColor() const;
  void ApplyTint() const;

 private:
  bool highlighted_ = false;
  bool pressed_ = false;
};

}  // namespace host

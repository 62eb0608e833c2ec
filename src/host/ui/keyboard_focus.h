#pragma once
// Menus without a pointer: the keyboard's arrows (a controller's D-pad) move a visible focus
// between the buttons that can be reached, Enter (A) presses the focused one and Escape (B)
// presses the reachable "cancel" button of the screen (back, close). Enter in a text field being
// typed in ends the edit and presses the reachable "submit" button.
//
// A button is reachable when it is interactable, navigable, and the top-most thing at its own
// centre: buttons under a modal panel's shade are out of reach without any marking. Focus
// starts on a screen's text field if it has one (and landing on a text field starts typing in
// it), else on its "submit" button, else on its largest button. With no focus shown, Enter presses the reachable "submit"
// button, a screen's main action, unless the screen has a text field to fill in first. Keys the
// focus acts on are consumed, so the game does not see them too; when it acts on nothing (no
// cancel button on screen) the key goes on to the game. The focus ring shows from the first
// navigation key until the pointer is used again.

#include <vector>

#include "host/core/object.h"
#include "host/math/math.h"
#include "host/ui/selectable.h"
#include "host/ui/ui_overlay.h"

namespace host {

class Button;
class Scene;

class KeyboardFocus final : public UiOverlay {
 public:
  KeyboardFocus();
  ~KeyboardFocus() override;
  KeyboardFocus(const KeyboardFocus&) = delete;
  KeyboardFocus& operator=(const KeyboardFocus&) = delete;

  // Once per frame, after the pointer and touches have been delivered.
  void Process(Scene& scene);

  Selectable* focused() const { return focused_.Get(); }
  bool visible() const { return visible_ && focused_; }

  // UiOverlay: the focus ring, and any press hides it.
  void Paint(UiDrawList& out) const override;
  bool HandlePointer(Vec2 canvasPoint, bool pressed) override;

  // The reachable selectables of the scene, in draw order.
  static std::vector<Selectable*> Reachable(const Scene& scene);
  // Where focus goes first: a text field, the submit button, or the largest reachable button.
  static Selectable* Initial(const std::vector<Selectable*>& reachable);
  // The nearest reachable one from `from` in the direction `direction` (unit, canvas axes), or
  // null when nothing lies that way.
  static Selectable* Next(const Selectable& from, Vec2 direction, const std::vector<Selectable*>& reachable);

 private:
  // The top-most reachable button with the flag set, or null.
  static Button* Flagged(const std::vector<Selectable*>& reachable, bool Button::*flag);
  static bool AnyTextField(const std::vector<Selectable*>& reachable);
  bool SubmitTypedText(const Scene& scene);
  bool PressCancel(const std::vector<Selectable*>& reachable);
  void Move(Vec2 direction, const std::vector<Selectable*>& reachable);
  void Press();

  Ref<Selectable> focused_;
  bool visible_ = false;
  const Scene* scene_ = nullptr;
};

}  // namespace host

/*
 * Turns each frame's mouse and touch state into press, release, click and hover calls on
 * selectables. Process takes the mouse first, then the touches, and finally writes the highlighted
 * and pressed states. Press stores a target per pointer id in presses_; Release removes that entry
 * and clicks only when the pointer is still over the same target. An entry with a null target
 * stands for a press that an overlay took or that met no selectable.
 */
#include "host/ui/event_system.h"

#include <algorithm>

#include "host/core/frame_output.h"
#include "host/core/scene.h"
#include "host/input/input.h"
#include "host/ui/canvas.h"
#include "host/ui/input_field.h"
#include "host/ui/selectable.h"
#include "host/ui/ui_overlay.h"

namespace host {
namespace {

// Offers a press or release to the overlays, top-most first.
bool OverlayTakes(Vec2 point, bool pressed) {
  const auto& overlays = UiOverlays::All();
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
    if ((*it)->HandlePointer(point, pressed)) return true;
  }
  return false;
}

}  // namespace

// Clears the look of the targets before dropping them, since a later Release will find no entry to
// do it from. mouseWasHeld_ is left as it is, so a mouse button held through a scene change does
// not count as a new press in the next scene.
void EventSystem::Reset() {
  for (auto& [id, press] : presses_) {
    if (Selectable* s = press.target.Get()) s->SetPointerState(false, false);
  }
  presses_.clear();
  if (Selectable* s = hovered_.Get()) s->SetPointerState(false, false);
  hovered_ = nullptr;
}

void EventSystem::Process(Scene& scene) {
  if (scene_ != &scene) {
    Reset();
    scene_ = &scene;
  }
  clickedThisFrame_.clear();
  if (UiOverlays::AnyModal() && !presses_.empty()) Reset();  // a full-screen ad cuts presses short
  ProcessMouse(scene);
  ProcessTouches(scene);
  RefreshPressedStates();
}

void EventSystem::ProcessMouse(Scene& scene) {
  const Vec2 point = Canvas::ScreenToCanvas(Input::mousePosition());
  const bool held = Input::GetMouseButton(0);
  if (held && !mouseWasHeld_) Press(scene, kMousePointerId, point);
  if (!held && mouseWasHeld_) Release(scene, kMousePointerId, point, false);
  mouseWasHeld_ = held;
  UpdateHover(scene, point);
}

void EventSystem::ProcessTouches(Scene& scene) {
  for (const Touch& touch : Input::touches()) {
    const Vec2 point = Canvas::ScreenToCanvas(touch.position);
    switch (touch.phase) {
      case TouchPhase::Began: Press(scene, touch.fingerId, point); break;
      case TouchPhase::Ended: Release(scene, touch.fingerId, point, false); break;
      case TouchPhase::Canceled: Release(scene, touch.fingerId, point, true); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: break;
    }
  }
}

void EventSystem::Press(Scene& scene, int pointerId, Vec2 canvasPoint) {
  // Overlays are offered the press first. While a modal one is up, a press they decline still
  // stops here and does not reach the scene.
  if (OverlayTakes(canvasPoint, true) || UiOverlays::AnyModal()) {
    presses_[pointerId] = {nullptr};
    return;
  }
  const UiHit hit = RaycastUi(scene, canvasPoint);
  // Pressing anywhere but the focused field ends its edit.
  if (InputField* field = InputField::focused(); field && hit.selectable != field) field->DeactivateInputField();
  // The target is stored even when it is not interactable; Release tests that again before it
  // clicks.
  presses_[pointerId] = {hit.selectable};
  if (hit.selectable && hit.selectable->IsInteractable()) hit.selectable->OnPointerDown();
}

void EventSystem::Release(Scene& scene, int pointerId, Vec2 canvasPoint, bool canceled) {
  auto press = presses_.find(pointerId);
  // Happens when Reset dropped the press midway. The overlays still hear of the release, unless it
  // was canceled.
  if (press == presses_.end()) {
    if (!canceled) OverlayTakes(canvasPoint, false);
    return;
  }
  Selectable* target = press->second.target.Get();
  // The target is read before this because erasing destroys the entry that holds it. With the
  // entry gone, RefreshPressedStates no longer marks the target as pressed for this pointer.
  presses_.erase(press);
  if (!target) {
    if (!canceled) OverlayTakes(canvasPoint, false);
    return;
  }
  target->SetPointerState(target == hovered_.Get(), false);
  if (canceled || !target->IsInteractable()) return;
  if (RaycastUi(scene, canvasPoint).selectable != target) return;  // slid off before letting go
  // Two pointers let go over one button in the same frame run its actions once.
  if (std::find(clickedThisFrame_.begin(), clickedThisFrame_.end(), target) != clickedThisFrame_.end()) return;
  clickedThisFrame_.push_back(target);
  target->OnPointerClick();
}

void EventSystem::UpdateHover(Scene& scene, Vec2 canvasPoint) {
  if (!FrameOutput::drawn()) return;  // hover only changes how a button looks
  Selectable* now = UiOverlays::AnyModal() ? nullptr : RaycastUi(scene, canvasPoint).selectable;
  Selectable* before = hovered_.Get();
  // Only the highlight goes; the pressed state is passed through, so a button still held keeps its
  // pressed look when the pointer slides off.
  if (before && before != now) before->SetPointerState(false, before->pressed());
  hovered_ = now;
}

// Has to run after the releases. With two fingers on one button, lifting the first sets its
// pressed state to false, and the entry of the second sets it back to true here.
void EventSystem::RefreshPressedStates() {
  if (Selectable* hovered = hovered_.Get()) hovered->SetPointerState(true, hovered->pressed());
  for (auto& [id, press] : presses_) {
    if (Selectable* s = press.target.Get()) s->SetPointerState(s->highlighted(), true);
  }
}

}  // namespace host

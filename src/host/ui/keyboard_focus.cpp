/*
 * Moves a focus between selectables and presses them from the keyboard. Process drives it: it
 * settles typing in a text field first, then builds the reachable list, repairs a focus that is no
 * longer in it, and handles Escape, arrows and Enter in that order. The focus target and its
 * visibility are separate states, so a pointer press hides the ring but keeps the target. The
 * overlay side draws the ring and watches for those presses.
 */
#include "host/ui/keyboard_focus.h"

#include <algorithm>
#include <array>
#include <limits>

#include "host/core/scene.h"
#include "host/input/input.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/event_system.h"
#include "host/ui/input_field.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"
#include "host/ui/ui_tree.h"

namespace host {
namespace {

Vec2 Centre(const Selectable& s) {
  const UiRect r = ElementRect(s.gameObject());
  return (r.min + r.max) * 0.5f;
}

float Area(const Selectable& s) {
  const UiRect r = ElementRect(s.gameObject());
  return (r.max.x - r.min.x) * (r.max.y - r.min.y);
}

bool Contains(const std::vector<Selectable*>& list, const Selectable* s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

struct Direction {
  Key key;
  Vec2 vector;
};
// Up is positive y because canvas coordinates start at the bottom. The vectors have unit length,
// which Next needs for its distances.
constexpr std::array<Direction, 4> kDirections{{{Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}},
                                                 {Key::Right, {1, 0}}}};

constexpr glm::vec4 kRingColor{1.0f, 0.86f, 0.35f, 1.0f};
constexpr float kRingGap = 6;
constexpr float kRingThickness = 4;

}  // namespace

KeyboardFocus::KeyboardFocus() { UiOverlays::Add(this); }
KeyboardFocus::~KeyboardFocus() { UiOverlays::Remove(this); }

std::vector<Selectable*> KeyboardFocus::Reachable(const Scene& scene) {
  std::vector<Selectable*> found;
  for (Canvas* canvas : Canvas::InDrawOrder(scene)) {
    ForEachCanvasElement(canvas->gameObject(), [&](const SceneObject& object) {
      for (Selectable* s : object.GetComponents<Selectable>()) {
        // The raycast at the centre is what rules out covered buttons. A hit on a button's own
        // label still counts, since it resolves to the nearest selectable at or above the label.
        if (s->navigable && s->IsInteractable() && RaycastUi(scene, Centre(*s)).selectable == s) found.push_back(s);
      }
    });
  }
  return found;
}

Selectable* KeyboardFocus::Initial(const std::vector<Selectable*>& reachable) {
  Selectable* best = nullptr;
  for (Selectable* s : reachable) {
    if (dynamic_cast<InputField*>(s)) return s;  // a prompt's text field comes first
    // A later button must be larger by more than one square unit. Areas of 4000.0 and 4000.4 count
    // as equal, and the first in draw order stays, so rounding does not decide the focus.
    if (!best || Area(*s) > Area(*best) + 1.0f) best = s;
  }
  // Looked up only after the loop, so that a text field anywhere in the list wins over the submit
  // button. An empty list gives null.
  if (Button* main = Flagged(reachable, &Button::submit)) return main;
  return best;
}

bool KeyboardFocus::AnyTextField(const std::vector<Selectable*>& reachable) {
  return std::any_of(reachable.begin(), reachable.end(), [](Selectable* s) { return dynamic_cast<InputField*>(s); });
}

// Distance along the direction counts once, distance across it twice, so the button straight
// ahead wins over a nearer one off to the side.
Selectable* KeyboardFocus::Next(const Selectable& from, Vec2 direction, const std::vector<Selectable*>& reachable) {
  const Vec2 origin = Centre(from);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : reachable) {
    if (s == &from) continue;
    const Vec2 d = Centre(*s) - origin;
    const float along = d.x * direction.x + d.y * direction.y;
    // Skips what lies behind or level. The one unit of slack keeps rounding from making a button
    // in the same row count as above or below.
    if (along <= 1.0f) continue;
    // The size of the cross product, which is the sideways distance when the direction has unit
    // length.
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    // Going right, a button 200 straight ahead scores 200, while one 100 ahead and 60 to the side
    // scores 100 + 120 = 220 and loses.
    const float score = along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

// Walks backwards because the list is in draw order, so the first match found is the one on top.
// The member pointer lets one search serve both the cancel and submit flags.
Button* KeyboardFocus::Flagged(const std::vector<Selectable*>& reachable, bool Button::*flag) {
  for (auto it = reachable.rbegin(); it != reachable.rend(); ++it) {
    auto* button = dynamic_cast<Button*>(*it);
    if (button && button->*flag) return button;
  }
  return nullptr;
}

bool KeyboardFocus::SubmitTypedText(const Scene& scene) {
  InputField* field = InputField::focused();
  if (!field || !Input::GetKeyDown(Key::Return)) return false;
  // Consumed before anything else, so that the Enter which ends the edit does not also act as a
  // press later in the frame.
  Input::ConsumeKeyDown(Key::Return);
  field->DeactivateInputField();
  if (Button* submit = Flagged(Reachable(scene), &Button::submit)) submit->Click();
  // True even without a submit button, because the key was already spent on ending the edit.
  return true;
}

bool KeyboardFocus::PressCancel(const std::vector<Selectable*>& reachable) {
  Button* cancel = Flagged(reachable, &Button::cancel);
  if (!cancel) return false;
  Input::ConsumeKeyDown(Key::Escape);
  cancel->Click();
  return true;
}

void KeyboardFocus::Move(Vec2 direction, const std::vector<Selectable*>& reachable) {
  Selectable* current = focused_.Get();
  // While the ring is hidden, the first key only shows it, on the kept target or the initial one.
  // Later keys move it, and it stays put when nothing lies that way.
  if (!visible_ || !current) {
    focused_ = current ? current : Initial(reachable);
  } else if (Selectable* next = Next(*current, direction, reachable)) {
    focused_ = next;
  }
  visible_ = true;
  // Landing on a text field starts the edit: typing goes there at once.
  if (auto* field = dynamic_cast<InputField*>(focused_.Get())) field->ActivateInputField();
}

void KeyboardFocus::Press() {
  Selectable* s = focused_.Get();
  // A cast of a null pointer gives null, so with no focus both branches are skipped.
  if (auto* button = dynamic_cast<Button*>(s)) {
    button->Click();
  } else if (auto* field = dynamic_cast<InputField*>(s)) {
    field->ActivateInputField();
  }
}

void KeyboardFocus::Process(Scene& scene) {
  // A new scene starts without a focus, as the old target belongs to the scene left behind.
  if (scene_ != &scene) {
    focused_ = nullptr;
    visible_ = false;
    scene_ = &scene;
  }
  // The order counts. A modal overlay blocks the keys before they can submit text, and
  // SubmitTypedText must come before the focused test, which would otherwise return first and
  // leave Enter without effect on the submit button. While a field is being edited, the arrows are
  // left alone.
  if (UiOverlays::AnyModal() || SubmitTypedText(scene) || InputField::focused()) return;
  const bool enter = Input::GetKeyDown(Key::Return);
  const bool escape = Input::GetKeyDown(Key::Escape);
  const Direction* moved = nullptr;
  for (const Direction& d : kDirections) {
    // When several arrows go down in one frame, the last in the table wins: Up with Left moves
    // left.
    if (Input::GetKeyDown(d.key)) moved = &d;
  }
  // Idle frames stop here and skip the raycasts of Reachable. With the ring showing, the list is
  // still built, so that a target that became unreachable is replaced.
  if (!enter && !escape && !moved && !visible_) return;

  const std::vector<Selectable*> reachable = Reachable(scene);
  // A visible ring jumps to the initial choice when its target is lost; a hidden one is cleared,
  // so a later key does not bring back a stale target.
  if (!Contains(reachable, focused_.Get())) focused_ = visible_ ? Initial(reachable) : nullptr;
  if (escape && PressCancel(reachable)) return;
  if (reachable.empty()) return;
  // Arrows come before Enter, so when both go down in one frame, Enter presses the newly focused
  // element.
  if (moved) {
    Input::ConsumeKeyDown(moved->key);
    Move(moved->vector, reachable);
  }
  if (enter) {
    Input::ConsumeKeyDown(Key::Return);
    if (visible()) {
      Press();
    } else if (Button* submit = AnyTextField(reachable) ? nullptr : Flagged(reachable, &Button::submit)) {
      submit->Click();  // the screen's main action; a prompt is answered from its text field
    } else {
      // The zero direction is never used: visible() is false here, so Move takes the branch that
      // picks a target.
      Move({0, 0}, reachable);  // the first Enter shows where the focus is
    }
  }
}

void KeyboardFocus::Paint(UiDrawList& out) const {
  // Also guards the next line, since visible() is false when there is no target to dereference.
  if (!visible()) return;
  const UiRect r = ElementRect(focused_->gameObject());
  const Vec2 lo = r.min - Vec2(kRingGap, kRingGap);
  const Vec2 hi = r.max + Vec2(kRingGap, kRingGap);
  // The corners run round the enlarged rectangle, each side starting where the one before it
  // ended, so the ring closes.
  const std::array<std::pair<Vec2, Vec2>, 4> sides{{{lo, {hi.x, lo.y}}, {{hi.x, lo.y}, hi}, {hi, {lo.x, hi.y}}, {{lo.x, hi.y}, lo}}};
  for (const auto& [from, to] : sides) {
    UiDrawCommand line;
    line.kind = UiDrawCommand::Kind::Line;
    line.from = from;
    line.to = to;
    line.color = kRingColor;
    line.thickness = kRingThickness;
    out.commands.push_back(line);
  }
}

// Returns false so the press carries on to whatever lies below. Releases leave the ring alone.
bool KeyboardFocus::HandlePointer(Vec2, bool pressed) {
  if (pressed) visible_ = false;
  return false;
}

}  // namespace host

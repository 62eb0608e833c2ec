#include "host/input/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace host {
namespace {

// Indexed by the Key value, so the order must match the enum exactly; a key added there needs its
// name at the same position here.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "None", "Escape", "F1", "Space", "Return", "Backspace", "Tab", "Left", "Right", "Up", "Down",
    "W", "A", "S", "D", "Q", "E", "R", "P", "F3"};

// Keyboard axis behaviour: how fast it rises towards a pressed direction and falls back to 0.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;
constexpr float kMouseAxisPerPixel = 0.1f;

enum class KeyEventKind { Press, Release, Tap };
struct KeyEvent {
  Key key;
  KeyEventKind kind;
};
struct TouchEventRecord {
  int fingerId;
  TouchPhase phase;
  Vec2 position;
};
struct HeldAxis {
  float value;
  float secondsLeft;
};

struct InputState {
  std::array<bool, static_cast<size_t>(Key::Count)> held{};
  std::array<bool, static_cast<size_t>(Key::Count)> down{};
  std::array<bool, static_cast<size_t>(Key::Count)> up{};
  std::vector<KeyEvent> pendingKeys;
  std::vector<Key> releaseNextFrame;  // taps: up in the frame after their down

  Vec2 mouse{0, 0};
  Vec2 pendingMouse{0, 0};
  Vec2 mouseDelta{0, 0};
  std::array<bool, 3> mouseHeld{};
  std::array<bool, 3> mouseDown{};
  std::array<bool, 3> pendingMouseHeld{};

  std::vector<Touch> touches;
  std::vector<TouchEventRecord> pendingTouches;

  std::string typed;
  std::string pendingTyped;

  float horizontal = 0.0f;
  // std::less<> lets HeldAxis look up a string_view without building a std::string.
  std::map<std::string, HeldAxis, std::less<>> heldAxes;

  int width = 1280;
  int height = 720;
  bool cursorVisible = true;

  bool focused = true;
  bool pendingFocused = true;
  bool focusLost = false;
  bool pendingFocusLost = false;  // kept even when focus comes back within the same frame
};

// Built on first use, so it is ready even for callers that run during static initialisation.
InputState& state() {
  static InputState instance;
  return instance;
}

size_t Index(Key key) { return static_cast<size_t>(key); }

// Down and up are edges that last one frame, while held persists. Events replay in the order they
// were queued, so a Press and a Release that arrive together leave both down and up set and held
// false.
void ApplyKeyEvents(InputState& s) {
  s.down.fill(false);
  s.up.fill(false);
  // Last frame's taps are let go before the new events, so a Press queued for the same key now
  // still counts as a fresh down.
  for (Key key : s.releaseNextFrame) {
    s.held[Index(key)] = false;
    s.up[Index(key)] = true;
  }
  s.releaseNextFrame.clear();
  for (const KeyEvent& e : s.pendingKeys) {
    const size_t i = Index(e.key);
    switch (e.kind) {
      case KeyEventKind::Press:
        // A repeated Press of a key already held, such as keyboard auto-repeat, gives no second
        // down.
        if (!s.held[i]) s.down[i] = true;
        s.held[i] = true;
        break;
      case KeyEventKind::Release:
        // A Release of a key that was not held gives no up.
        if (s.held[i]) s.up[i] = true;
        s.held[i] = false;
        break;
      case KeyEventKind::Tap:
        s.down[i] = true;
        s.held[i] = true;
        s.releaseNextFrame.push_back(e.key);
        break;
    }
  }
  s.pendingKeys.clear();
}

// Each finger changes phase at most once per frame, so a Began and an Ended sent together are
// both seen; moves in between only update the position.
void ApplyTouchEvents(InputState& s) {
  std::erase_if(s.touches, [](const Touch& t) { return t.lifted(); });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  std::vector<int> changedFingers;
  std::vector<TouchEventRecord> left;
  for (const TouchEventRecord& e : s.pendingTouches) {
    const bool fingerDone =
        std::find(changedFingers.begin(), changedFingers.end(), e.fingerId) != changedFingers.end();
    if (fingerDone) {
      left.push_back(e);
      continue;
    }
    auto touch = std::find_if(s.touches.begin(), s.touches.end(),
                              [&](const Touch& t) { return t.fingerId == e.fingerId; });
    if (e.phase == TouchPhase::Began) {
      if (touch == s.touches.end()) {
        s.touches.push_back({e.fingerId, e.position, {0, 0}, TouchPhase::Began});
      } else {
        touch->position = e.position;
        touch->phase = TouchPhase::Began;
      }
      changedFingers.push_back(e.fingerId);
    } else if (touch != s.touches.end()) {
      touch->deltaPosition += e.position - touch->position;
      touch->position = e.position;
      if (e.phase == TouchPhase::Moved) {
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      } else {
        if (touch->phase == TouchPhase::Began) {
          left.push_back(e);  // let Began be seen first
        } else {
          touch->phase = e.phase;
        }
        changedFingers.push_back(e.fingerId);
      }
    }
  }
  s.pendingTouches = std::move(left);
}

void UpdateKeyboardAxis(InputState& s, float dt) {
  const bool left = s.held[Index(Key::Left)] || s.held[Index(Key::A)];
  const bool right = s.held[Index(Key::Right)] || s.held[Index(Key::D)];
  const float target = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
  if (target != 0.0f) {
    if (target * s.horizontal < 0.0f) s.horizontal = 0.0f;  // snap through zero on reversal
    s.horizontal = math::MoveTowards(s.horizontal, target, kAxisSensitivity * dt);
  } else {
    s.horizontal = math::MoveTowards(s.horizontal, 0.0f, kAxisGravity * dt);
  }
}

// Time is taken off before the check, so a hold of 0.05 s with 0.02 s frames goes in the third
// BeginFrame. Erasing returns the next iterator, which is why the loop advances only in the other
// branch.
void UpdateHeldAxes(InputState& s, float dt) {
  for (auto it = s.heldAxes.begin(); it != s.heldAxes.end();) {
    it->second.secondsLeft -= dt;
    if (it->second.secondsLeft <= 0.0f) {
      it = s.heldAxes.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

// Starts at 1 so that "None" is not accepted as a key. Matching is case-sensitive, and "Esc" and
// "Enter" are aliases that KeyName never returns.
std::optional<Key> KeyFromName(std::string_view name) {
  for (size_t i = 1; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  }
  if (name == "Esc") return Key::Escape;
  if (name == "Enter") return Key::Return;
  return std::nullopt;
}

std::string_view KeyName(Key key) { return kKeyNames.at(Index(key)); }

bool Input::GetKeyDown(Key key) { return state().down[Index(key)]; }
bool Input::GetKey(Key key) { return state().held[Index(key)]; }
bool Input::GetKeyUp(Key key) { return state().up[Index(key)]; }

// A script hold overrides the axis of the same name, mouse axes included, and its value is
// returned unclamped. Without one, a pointer move of 25 pixels reads as 2.5, and an unknown name
// reads as 0.
float Input::GetAxis(std::string_view name) {
  if (auto held = HeldAxis(name)) return *held;
  const InputState& s = state();
  if (name == "Horizontal") return s.horizontal;
  if (name == "Mouse X") return s.mouseDelta.x * kMouseAxisPerPixel;
  if (name == "Mouse Y") return s.mouseDelta.y * kMouseAxisPerPixel;
  return 0.0f;
}

Vec2 Input::mousePosition() { return state().mouse; }
bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && state().mouseHeld[button]; }
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < 3 && state().mouseDown[button];
}
int Input::screenWidth() { return state().width; }
int Input::screenHeight() { return state().height; }
// Refers to the live list, which the next BeginFrame changes; copy it to keep touches beyond the
// frame.
const std::vector<Touch>& Input::touches() { return state().touches; }
bool Input::cursorVisible() { return state().cursorVisible; }
void Input::SetCursorVisible(bool visible) { state().cursorVisible = visible; }
std::string Input::inputString() { return state().typed; }
bool Input::focusLostThisFrame() { return state().focusLost; }
bool Input::hasFocus() { return state().focused; }
void Input::ConsumeKeyDown(Key key) { state().down[Index(key)] = false; }

void Input::PressKey(Key key) { state().pendingKeys.push_back({key, KeyEventKind::Press}); }
void Input::ReleaseKey(Key key) { state().pendingKeys.push_back({key, KeyEventKind::Release}); }
void Input::TapKey(Key key) { state().pendingKeys.push_back({key, KeyEventKind::Tap}); }
void Input::MoveMouse(Vec2 position) { state().pendingMouse = position; }
void Input::SetMouseButton(int button, bool down) {
  if (button >= 0 && button < 3) state().pendingMouseHeld[button] = down;
}
void Input::TouchEvent(int fingerId, TouchPhase phase, Vec2 position) {
  state().pendingTouches.push_back({fingerId, phase, position});
}
void Input::TypeText(std::string_view utf8) { state().pendingTyped += utf8; }
// Kept at 1 or more, so code that divides by the width or height never meets a zero.
void Input::SetScreenSize(int width, int height) {
  state().width = std::max(1, width);
  state().height = std::max(1, height);
}

void Input::SetFocus(bool focused) {
  InputState& s = state();
  // Only the change from focused to unfocused counts. Losing and regaining focus between two
  // frames gives focusLostThisFrame true together with hasFocus true.
  if (!focused && s.pendingFocused) s.pendingFocusLost = true;
  s.pendingFocused = focused;
}

// A new hold replaces the value and remaining time of an earlier one on the same axis.
void Input::HoldAxis(std::string_view name, float value, float seconds) {
  state().heldAxes[std::string(name)] = {value, seconds};
}

std::optional<float> Input::HeldAxis(std::string_view name) {
  const auto& axes = state().heldAxes;
  auto it = axes.find(name);
  if (it == axes.end()) return std::nullopt;
  return it->second.value;
}

// Keys are applied before the keyboard axis is stepped, so the axis answers to this frame's
// presses. Time is unscaled, so axes and holds keep moving whatever the game's time scale.
void Input::BeginFrame(float unscaledDeltaTime) {
  InputState& s = state();
  ApplyKeyEvents(s);
  ApplyTouchEvents(s);
  // The delta and the button edges compare the new state with the old, so both must be taken
  // before the old values are overwritten.
  s.mouseDelta = s.pendingMouse - s.mouse;
  s.mouse = s.pendingMouse;
  for (size_t b = 0; b < 3; ++b) {
    s.mouseDown[b] = s.pendingMouseHeld[b] && !s.mouseHeld[b];
    s.mouseHeld[b] = s.pendingMouseHeld[b];
  }
  s.focusLost = s.pendingFocusLost;
  s.pendingFocusLost = false;
  s.focused = s.pendingFocused;
  s.typed = std::move(s.pendingTyped);
  // A moved-from string has no guaranteed content, so it is cleared explicitly.
  s.pendingTyped.clear();
  UpdateKeyboardAxis(s, unscaledDeltaTime);
  UpdateHeldAxes(s, unscaledDeltaTime);
}

// Also drops queued events and axis holds, and returns the screen size to 1280 by 720.
void Input::Reset() { state() = InputState{}; }

}  // namespace host

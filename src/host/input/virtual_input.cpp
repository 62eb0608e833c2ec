#include "host/input/virtual_input.h"

#include <algorithm>
#include <array>

#include "host/core/time.h"
#include "host/input/input.h"
#include "host/math/math.h"

namespace host {
namespace {

struct Axis {
  float value = 0.0f;
};

struct VirtualState {
  std::array<bool, static_cast<size_t>(VirtualInput::Control::Count)> held{};
  float controllerHorizontal = 0.0f;
  float controllerVertical = 0.0f;
  Axis horizontal;
  Axis vertical;
};

VirtualState& state() {
  static VirtualState instance;
  return instance;
}

bool Held(VirtualInput::Control control) { return state().held[static_cast<size_t>(control)]; }

// -1, 0 or 1 from a pair of opposite buttons.
float Digital(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

// Where an axis wants to go: a script hold wins; otherwise the digital sources (keys and on-screen
// controls) and the controller stick add up.
float Target(std::string_view name, float digital, float analogue) {
  if (auto held = Input::HeldAxis(name)) return math::Clamp(*held, -1.0f, 1.0f);
  return math::Clamp(digital + analogue, -1.0f, 1.0f);
}

// Rises towards a pressed direction at kSensitivity per second, snaps through zero when the
// direction reverses and falls back to rest at kGravity per second.
void Smooth(Axis& axis, float target, float seconds) {
  if (target != 0.0f) {
    if (target * axis.value < 0.0f) axis.value = 0.0f;
    axis.value = math::MoveTowards(axis.value, target, VirtualInput::kSensitivity * seconds);
  } else {
    axis.value = math::MoveTowards(axis.value, 0.0f, VirtualInput::kGravity * seconds);
  }
}

}  // namespace

float VirtualInput::GetAxis(std::string_view name) {
  if (name == "Horizontal") return state().horizontal.value;
  if (name == "Vertical") return state().vertical.value;
  return 0.0f;
}

void VirtualInput::SetControlHeld(Control control, bool held) {
  if (control == Control::Count) return;
  state().held[static_cast<size_t>(control)] = held;
}

bool VirtualInput::ControlHeld(Control control) { return control != Control::Count && Held(control); }

void VirtualInput::SetControllerAxes(float horizontal, float vertical) {
  state().controllerHorizontal = math::Clamp(horizontal, -1.0f, 1.0f);
  state().controllerVertical = math::Clamp(vertical, -1.0f, 1.0f);
}

void VirtualInput::Update(float unscaledDeltaTime) {
  VirtualState& s = state();
  const bool left = Input::GetKey(Key::Left) || Input::GetKey(Key::A) || Held(Control::SteerLeft);
  const bool right = Input::GetKey(Key::Right) || Input::GetKey(Key::D) || Held(Control::SteerRight);
  const bool up = Input::GetKey(Key::Up) || Input::GetKey(Key::W) || Held(Control::Accelerate);
  const bool down = Input::GetKey(Key::Down) || Input::GetKey(Key::S) || Held(Control::Brake);
  const float seconds = std::max(0.0f, unscaledDeltaTime);
  Smooth(s.horizontal, Target("Horizontal", Digital(left, right), s.controllerHorizontal), seconds);
  Smooth(s.vertical, Target("Vertical", Digital(down, up), s.controllerVertical), seconds);
}

void VirtualInput::Reset() { state() = VirtualState{}; }

void VirtualInputModule::BeginFrame() { VirtualInput::Update(Time::UnscaledDeltaTime()); }

}  // namespace host

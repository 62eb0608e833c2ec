/*
 * Merges keys, on-screen controls, script holds and controller axes into two values per frame.
 * Update turns the on/off sources into a target, steps a ramp towards it, adds the controller and
 * stores the result that GetAxis returns until the next Update. It reads Input's current key
 * state, so Input::BeginFrame has to come first.
 */
#include "host/input/virtual_input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/core/time.h"
#include "host/input/input.h"
#include "host/math/math.h"

namespace host {
namespace {

struct VirtualState {
  std::array<bool, static_cast<size_t>(VirtualInput::Control::Count)> held{};
  float controllerHorizontal = 0.0f;
  float controllerVertical = 0.0f;
  // Kept apart from the eased output, because squaring a value that feeds the next step would
  // distort the ramp.
  float steeringRamp = 0.0f;  // the digital sources' ramp, before the centre easing
  float throttleRamp = 0.0f;
  float horizontal = 0.0f;
  float vertical = 0.0f;
  float sensitivity = 1.0f;
};

VirtualState& state() {
  static VirtualState instance;
  return instance;
}

bool Held(VirtualInput::Control control) { return state().held[static_cast<size_t>(control)]; }

// -1, 0 or 1 from a pair of opposite buttons.
float Digital(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

// A script hold wins over the keys and on-screen controls and ramps the same way.
float RampTarget(std::string_view name, float digital) {
  if (auto held = Input::HeldAxis(name)) return math::Clamp(*held, -1.0f, 1.0f);
  return digital;
}

// Squaring loses the sign, so copysign restores it: 0.5 becomes 0.25, -0.5 becomes -0.25, and the
// ends stay at 1 and -1.
float EaseAtCentre(float ramp) { return std::copysign(ramp * ramp, ramp); }

}  // namespace

float VirtualInput::GetAxis(std::string_view name) {
  if (name == "Horizontal") return state().horizontal;
  if (name == "Vertical") return state().vertical;
  return 0.0f;
}

void VirtualInput::SetControlHeld(Control control, bool held) {
  // Count is the array's size, not a control, and would index past its end.
  if (control == Control::Count) return;
  state().held[static_cast<size_t>(control)] = held;
}

bool VirtualInput::ControlHeld(Control control) { return control != Control::Count && Held(control); }

void VirtualInput::SetControllerAxes(float horizontal, float vertical) {
  state().controllerHorizontal = math::Clamp(horizontal, -1.0f, 1.0f);
  state().controllerVertical = math::Clamp(vertical, -1.0f, 1.0f);
}

void VirtualInput::SetSteeringSensitivity(float factor) {
  state().sensitivity = math::Clamp(factor, kMinSensitivity, kMaxSensitivity);
}

float VirtualInput::SteeringSensitivity() { return state().sensitivity; }

void VirtualInput::Update(float unscaledDeltaTime) {
  VirtualState& s = state();
  const bool left = Input::GetKey(Key::Left) || Input::GetKey(Key::A) || Held(Control::SteerLeft);
  const bool right = Input::GetKey(Key::Right) || Input::GetKey(Key::D) || Held(Control::SteerRight);
  const bool up = Input::GetKey(Key::Up) || Input::GetKey(Key::W) || Held(Control::Accelerate);
  const bool down = Input::GetKey(Key::Down) || Input::GetKey(Key::S) || Held(Control::Brake);
  // A negative step would make MoveTowards run away from the target.
  const float seconds = std::max(0.0f, unscaledDeltaTime);
  // Sensitivity scales rise and fall alike: at 2, full lock takes 1/3 s instead of 2/3 s. At 1,
  // holding for 0.1 s brings the ramp to 0.15 and the eased steering to 0.0225.
  s.steeringRamp = kSteeringRamp.Scaled(s.sensitivity)
                       .Step(s.steeringRamp, RampTarget("Horizontal", Digital(left, right)), seconds);
  s.throttleRamp = kThrottleRamp.Step(s.throttleRamp, RampTarget("Vertical", Digital(down, up)), seconds);
  // The controller is added after the easing, and the clamp keeps the sum of both sources within
  // range.
  s.horizontal = math::Clamp(EaseAtCentre(s.steeringRamp) + s.controllerHorizontal, -1.0f, 1.0f);
  s.vertical = math::Clamp(s.throttleRamp + s.controllerVertical, -1.0f, 1.0f);
}

// Sensitivity goes back to 1 as well, so a player's setting must be applied again afterwards.
void VirtualInput::Reset() { state() = VirtualState{}; }

void VirtualInputModule::BeginFrame() { VirtualInput::Update(Time::UnscaledDeltaTime()); }

}  // namespace host

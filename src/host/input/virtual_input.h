#pragma once
// The driving axes "Horizontal" and "Vertical" from every source at once: the on-screen
// controls, the keyboard (arrows and WASD), game controllers and script holds. The player's
// vehicle reads only this.
//
// Keys and on-screen buttons are on or off; they ramp like an analogue axis (AxisRamp), scaled
// by the player's steering sensitivity, so a tap steers a little and holding steers fully.
// Steering is also eased at the centre (the ramp's value squared), which keeps small corrections
// small. A controller's stick and triggers are analogue already and pass straight through.

#include <string_view>

#include "host/core/engine.h"
#include "host/input/axis_ramp.h"

namespace host {

class VirtualInput {
 public:
  static float GetAxis(std::string_view name);  // -1..1

  // On-screen controls report whether they are held (several at once: multi-touch).
  enum class Control { SteerLeft, SteerRight, Accelerate, Brake, Count };
  static void SetControlHeld(Control control, bool held);
  static bool ControlHeld(Control control);
  // Analogue input from a game controller (-1..1), 0 when none.
  static void SetControllerAxes(float horizontal, float vertical);

  // Steering sensitivity: scales the steering ramp's speeds (1 is the default feel).
  static void SetSteeringSensitivity(float factor);
  static float SteeringSensitivity();
  static constexpr float kMinSensitivity = 0.25f;
  static constexpr float kMaxSensitivity = 3.0f;

  // Engine side: once per frame, after Input::BeginFrame.
  static void Update(float unscaledDeltaTime);
  static void Reset();

  // The ramps at sensitivity 1: full lock after 2/3 s of holding, centre again in a quarter
  // second; the throttle is quicker, as a thumb on a trigger would be.
  static constexpr AxisRamp kSteeringRamp{1.5f, 4.0f};
  static constexpr AxisRamp kThrottleRamp{2.5f, 5.0f};
};

// Runs VirtualInput::Update once per frame on unscaled time. Register it after the module that
// applies the frame's input (Input::BeginFrame), so the axes see this frame's keys.
class VirtualInputModule final : public EngineModule {
 public:
  void BeginFrame() override;
};

}  // namespace host

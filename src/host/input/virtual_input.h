#pragma once
// The driving axes "Horizontal" and "Vertical", smoothed, from every source at once: the
// on-screen controls, the keyboard (arrows and WASD), game controllers and script holds.
// The player's vehicle reads only this.

#include <string_view>

#include "host/core/engine.h"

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

  // Engine side: once per frame, after Input::BeginFrame.
  static void Update(float unscaledDeltaTime);
  static void Reset();

  // How fast the axes follow their target (units per second), and return to 0.
  static constexpr float kSensitivity = 3.0f;
  static constexpr float kGravity = 3.0f;
};

// Runs VirtualInput::Update once per frame on unscaled time. Register it after the module that
// applies the frame's input (Input::BeginFrame), so the axes see this frame's keys.
class VirtualInputModule final : public EngineModule {
 public:
  void BeginFrame() override;
};

}  // namespace host

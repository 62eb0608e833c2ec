#pragma once
// A game controller that exists only in SDL (its virtual joystick), plugged into the game's
// controller handling exactly as a real one would be: the device and button events come through
// SDL's event queue. Tests move its stick and triggers and press its buttons.

#include <memory>

#include "host/core/engine.h"
#include "host/platform/sdl_controllers.h"

struct _SDL_Joystick;

namespace testing_support {

class VirtualPad {
 public:
  VirtualPad();  // SDL's controller support is up; no pad plugged in yet
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool PlugIn();  // false (and a test failure message from SDL_GetError) when SDL refuses
  void Unplug();
  // Stick and triggers, -1..1 (triggers 0..1); buttons by SDL_GameControllerButton.
  void SetLeftStickX(float value);
  void SetTriggers(float left, float right);
  void SetButton(int sdlButton, bool down);
  // SDL's queue into the controller handling and the axes into the virtual input, as the
  // window backend does each frame. Call before the frame that should see the change.
  void Pump();

  host::SdlControllers& controllers() { return *controllers_; }

 private:
  void SetAxis(int sdlAxis, float value);

  std::unique_ptr<host::SdlControllers> controllers_;
  int deviceIndex_ = -1;
  _SDL_Joystick* joystick_ = nullptr;
};

// Pumps the pad at the start of every frame, as the window backend would.
class VirtualPadModule final : public host::EngineModule {
 public:
  explicit VirtualPadModule(VirtualPad& pad) : pad_(pad) {}
  void BeginFrame() override { pad_.Pump(); }

 private:
  VirtualPad& pad_;
};

}  // namespace testing_support

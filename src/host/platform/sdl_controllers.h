#pragma once
// SDL game controllers, plugged in and out while the game runs. The left stick steers, the right
// trigger is the throttle and the left trigger the brake (into VirtualInput's analogue axes);
// buttons arrive as the keys the game already knows, so menus and the race need nothing new:
// A is Enter, B and Start are Escape (back, pause), the D-pad is the arrow keys and Y is R
// (put the bike back on the road).

#include <cstdint>
#include <map>
#include <optional>

#include "host/input/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace host {

class SdlControllers {
 public:
  SdlControllers();
  ~SdlControllers();
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  bool available() const { return available_; }  // false when SDL's controller support failed
  // Device and button events; other events are ignored.
  void Handle(const SDL_Event& event);
  // Once per frame after the events: the sticks and triggers of every open controller.
  void ApplyAxes() const;
  int count() const { return static_cast<int>(open_.size()); }

  static constexpr float kStickDeadZone = 0.12f;   ///< of full travel, ignored around the centre
  static constexpr float kTriggerDeadZone = 0.05f;
  static std::optional<Key> KeyForButton(int sdlButton);

 private:
  void Open(int deviceIndex);
  void Close(int32_t instanceId);

  bool available_ = false;
  std::map<int32_t, _SDL_GameController*> open_;  // joystick instance id -> controller
};

}  // namespace host

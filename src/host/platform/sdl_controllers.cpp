#include "host/platform/sdl_controllers.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/input/virtual_input.h"
#include "host/platform/sdl_library.h"

namespace host {
namespace {

// -1..1 from SDL's signed 16-bit axis, with the dead zone taken out and the rest rescaled so
// the stick still reaches 1 at full travel.
float StickValue(Sint16 raw, float deadZone) {
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  const float magnitude = std::abs(v);
  if (magnitude <= deadZone) return 0.0f;
  return std::copysign((magnitude - deadZone) / (1.0f - deadZone), v);
}

}  // namespace

SdlControllers::SdlControllers() {
  available_ = Sdl().InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!available_) {
    LogWarning(fmt::format("game controllers unavailable: {}", Sdl().GetError()));
    return;
  }
  // Controllers plugged in before the start arrive as device-added events too, but only once
  // events are pumped; opening them here lets the first frame read them.
  for (int i = 0; i < Sdl().NumJoysticks(); ++i) Open(i);
}

SdlControllers::~SdlControllers() {
  for (auto& [id, controller] : open_) Sdl().GameControllerClose(controller);
  open_.clear();
  VirtualInput::SetControllerAxes(0, 0);
  if (available_) Sdl().QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<Key> SdlControllers::KeyForButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return Key::Return;
    case SDL_CONTROLLER_BUTTON_B: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_START: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_Y: return Key::R;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

void SdlControllers::Open(int deviceIndex) {
  if (!Sdl().IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = Sdl().JoystickGetDeviceInstanceID(deviceIndex);
  if (open_.contains(id)) return;
  SDL_GameController* controller = Sdl().GameControllerOpen(deviceIndex);
  if (!controller) {
    LogWarning(fmt::format("game controller {} could not be opened: {}", deviceIndex, Sdl().GetError()));
    return;
  }
  open_[id] = controller;
  const char* name = Sdl().GameControllerName(controller);
  LogInfo(fmt::format("game controller connected: {}", name ? name : "unnamed"));
}

void SdlControllers::Close(int32_t instanceId) {
  auto it = open_.find(instanceId);
  if (it == open_.end()) return;
  Sdl().GameControllerClose(it->second);
  open_.erase(it);
  LogInfo("game controller disconnected");
  if (open_.empty()) VirtualInput::SetControllerAxes(0, 0);
}

void SdlControllers::Handle(const SDL_Event& e) {
  if (!available_) return;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(e.cdevice.which);  // a device index here
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(e.cdevice.which);  // an instance id here
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto key = KeyForButton(e.cbutton.button)) {
        if (e.type == SDL_CONTROLLERBUTTONDOWN) Input::PressKey(*key); else Input::ReleaseKey(*key);
      }
      break;
    default:
      break;
  }
}

void SdlControllers::ApplyAxes() const {
  if (open_.empty()) return;
  float steer = 0, throttle = 0, brake = 0;
  // Several controllers add up, as two players on one couch would expect of one bike.
  for (const auto& [id, controller] : open_) {
    steer += StickValue(Sdl().GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX), kStickDeadZone);
    throttle += StickValue(Sdl().GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), kTriggerDeadZone);
    brake += StickValue(Sdl().GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT), kTriggerDeadZone);
  }
  VirtualInput::SetControllerAxes(steer, throttle - brake);
}

}  // namespace host

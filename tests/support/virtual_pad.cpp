#include "support/virtual_pad.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace testing_support {

VirtualPad::VirtualPad() : controllers_(std::make_unique<host::SdlControllers>()) {}

VirtualPad::~VirtualPad() {
  Unplug();
  controllers_.reset();
}

bool VirtualPad::PlugIn() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Test pad";
  deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
  if (deviceIndex_ < 0) {
    ADD_FAILURE() << "virtual joystick: " << SDL_GetError();
    return false;
  }
  // The virtual driver needs its device opened as a joystick to take axis and button values.
  joystick_ = SDL_JoystickOpen(deviceIndex_);
  if (!joystick_) {
    ADD_FAILURE() << "virtual joystick open: " << SDL_GetError();
    return false;
  }
  // Triggers rest at their lowest value, not at the centre.
  SetTriggers(0, 0);
  Pump();
  return true;
}

void VirtualPad::Unplug() {
  if (!joystick_) return;
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  SDL_JoystickDetachVirtual(deviceIndex_);
  deviceIndex_ = -1;
  Pump();
}

void VirtualPad::SetAxis(int sdlAxis, float value) {
  const auto raw = static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
  SDL_JoystickSetVirtualAxis(joystick_, sdlAxis, raw);
}

void VirtualPad::SetLeftStickX(float value) { SetAxis(SDL_CONTROLLER_AXIS_LEFTX, value); }

// SDL reports a trigger from 0 at rest to 32767 pulled; the joystick axis spans the full range.
void VirtualPad::SetTriggers(float left, float right) {
  SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, left * 2.0f - 1.0f);
  SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, right * 2.0f - 1.0f);
}

void VirtualPad::SetButton(int sdlButton, bool down) {
  SDL_JoystickSetVirtualButton(joystick_, sdlButton, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) controllers_->Handle(event);
  controllers_->ApplyAxes();
}

}  // namespace testing_support

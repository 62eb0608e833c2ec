/*
 * Turns SDL events into calls on Input. Handle dispatches on the event type and scales mouse and
 * finger positions with the sizes last given to SetSizes, so those must be refreshed whenever the
 * window changes. Real fingers and the emulated mouse finger share one table of small touch ids:
 * AcquireFinger looks up or assigns an id, ReleaseFinger frees it, and a touch keeps its id from
 * Began to Ended.
 */
#include "host/platform/sdl_input.h"

#include <SDL2/SDL.h>

#include <optional>

#include "host/input/input.h"

namespace host {
namespace {

// Keys without an entry give nullopt, and Handle then drops the event. Both Enter keys map to
// Key::Return.
std::optional<Key> KeyFromSdl(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_F1: return Key::F1;
    case SDLK_F3: return Key::F3;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_q: return Key::Q;
    case SDLK_e: return Key::E;
    case SDLK_r: return Key::R;
    case SDLK_p: return Key::P;
    default: return std::nullopt;
  }
}

// Mouse buttons as the game numbers them: 0 left, 1 right, 2 middle.
std::optional<int> ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

}  // namespace

void SdlInputTranslator::SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  // Clamping to 1 keeps the divisions in PixelX and PixelY defined when a size arrives as 0.
  pixelWidth_ = std::max(pixelWidth, 1);
  pixelHeight_ = std::max(pixelHeight, 1);
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
}

float SdlInputTranslator::PixelX(float windowX) const {
  return windowX * static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
}

// SDL counts y down from the top, the result counts up from the bottom. With a 720-high window and
// 1440 drawable pixels, y = 180 gives 1440 - 360 = 1080.
float SdlInputTranslator::PixelY(float windowY) const {
  return static_cast<float>(pixelHeight_) - windowY * static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
}

// A known finger keeps its id. A new one gets the smallest id not in use: the map is ordered by
// SDL id, not by touch id, so the scan starts over after each collision. With 0 and 2 taken, 0
// collides, 1 is free and is returned.
int SdlInputTranslator::AcquireFinger(int64_t sdlFinger) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  int id = 0;
  for (bool taken = true; taken; ) {
    taken = false;
    for (const auto& [key, used] : fingers_) {
      if (used == id) {
        taken = true;
        ++id;
        break;
      }
    }
  }
  fingers_[sdlFinger] = id;
  return id;
}

// Reads the id before erasing the entry, so the caller can still report Ended under it. An unknown
// finger gets a free id for that one report.
int SdlInputTranslator::ReleaseFinger(int64_t sdlFinger) {
  const int id = AcquireFinger(sdlFinger);
  fingers_.erase(sdlFinger);
  return id;
}

// A window that loses focus, is minimised or hidden no longer has the player's attention.
void SdlInputTranslator::HandleWindow(uint8_t windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      Input::SetFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      Input::SetFocus(true);
      break;
    default:
      break;
  }
}

void SdlInputTranslator::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key reaches Input as one press; its auto-repeats are dropped here, while repeated
      // characters still arrive through SDL_TEXTINPUT.
      if (e.key.repeat) break;
      if (auto key = KeyFromSdl(e.key.keysym.sym)) {
        if (e.type == SDL_KEYDOWN) Input::PressKey(*key); else Input::ReleaseKey(*key);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      HandleWindow(e.window.event);
      break;
    case SDL_TEXTINPUT:
      Input::TypeText(e.text.text);
      break;
    case SDL_MOUSEMOTION: {
      const Vec2 p(PixelX(static_cast<float>(e.motion.x)), PixelY(static_cast<float>(e.motion.y)));
      Input::MoveMouse(p);
      // Motion that SDL synthesised from a finger is left out, because the finger events already
      // report that touch.
      if (mouseTouching_ && e.motion.which != SDL_TOUCH_MOUSEID) {
        Input::TouchEvent(AcquireFinger(kMouseFinger), TouchPhase::Moved, p);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const Vec2 p(PixelX(static_cast<float>(e.button.x)), PixelY(static_cast<float>(e.button.y)));
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Input::MoveMouse(p);
      if (auto button = ButtonFromSdl(e.button.button)) Input::SetMouseButton(*button, down);
      // Fingers already arrive as touches; only a real mouse's left button emulates one.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && down != mouseTouching_) {
        // The state changes only on a real transition, so each Began is followed by one Ended
        // before the next Began.
        mouseTouching_ = down;
        const int finger = down ? AcquireFinger(kMouseFinger) : ReleaseFinger(kMouseFinger);
        Input::TouchEvent(finger, down ? TouchPhase::Began : TouchPhase::Ended, p);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger coordinates are fractions of the window, so they scale straight to pixels without
      // the window size. On 720 pixels, y = 0.25 gives 540 from the bottom.
      const Vec2 p(e.tfinger.x * static_cast<float>(pixelWidth_), (1.0f - e.tfinger.y) * static_cast<float>(pixelHeight_));
      if (e.type == SDL_FINGERDOWN) {
        Input::TouchEvent(AcquireFinger(e.tfinger.fingerId), TouchPhase::Began, p);
      } else if (e.type == SDL_FINGERMOTION) {
        Input::TouchEvent(AcquireFinger(e.tfinger.fingerId), TouchPhase::Moved, p);
      } else {
        Input::TouchEvent(ReleaseFinger(e.tfinger.fingerId), TouchPhase::Ended, p);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace host

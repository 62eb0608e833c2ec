#pragma once
// SDL events into the engine's Input: keys, text, the mouse (origin bottom-left, in drawable
// pixels), fingers as touches, a left-button drag as one emulated touch so touch controls
// work with a mouse on the desktop, and the window losing focus or being minimised.

#include <cstdint>
#include <map>

union SDL_Event;

namespace host {

class SdlInputTranslator {
 public:
  // The drawable size and the window size, for converting window coordinates to pixels.
  void SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
  void Handle(const SDL_Event& event);

 private:
  void HandleWindow(uint8_t windowEvent);
  int AcquireFinger(int64_t sdlFinger);
  int ReleaseFinger(int64_t sdlFinger);
  float PixelX(float windowX) const;
  float PixelY(float windowY) const;

  int pixelWidth_ = 1, pixelHeight_ = 1, windowWidth_ = 1, windowHeight_ = 1;
  std::map<int64_t, int> fingers_;  // SDL finger id -> touch finger id (smallest free)
  bool mouseTouching_ = false;
  static constexpr int64_t kMouseFinger = -1;
};

}  // namespace host

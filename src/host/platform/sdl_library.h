#pragma once
// SDL2, loaded when a window or offscreen backend first opens rather than when the game starts.
// SDL brings some fifty display, input and sound-server libraries with it; loading and binding
// them was the largest part of starting a run, and a headless run never calls SDL at all.

#include <SDL2/SDL.h>

namespace host {

// Every SDL call the platform floor makes.
#define DUSTLINE_SDL_FUNCTIONS(X)                                                                     \
  X(InitSubSystem) X(QuitSubSystem) X(GetError) X(SetHint) X(SetHintWithPriority) X(OpenURL)          \
  X(GetPerformanceCounter) X(GetPerformanceFrequency) X(PollEvent) X(ShowCursor)                      \
  X(CreateWindow) X(DestroyWindow) X(GetWindowSize) X(SetWindowFullscreen)                            \
  X(GL_SetAttribute) X(GL_CreateContext) X(GL_DeleteContext) X(GL_MakeCurrent)                        \
  X(GL_GetDrawableSize) X(GL_SwapWindow) X(GL_SetSwapInterval)                                        \
  X(NumJoysticks) X(IsGameController) X(JoystickGetDeviceInstanceID) X(GameControllerOpen)            \
  X(GameControllerClose) X(GameControllerName) X(GameControllerGetAxis)

struct SdlLibrary {
#define DUSTLINE_SDL_POINTER(name) decltype(&SDL_##name) name;
  DUSTLINE_SDL_FUNCTIONS(DUSTLINE_SDL_POINTER)
#undef DUSTLINE_SDL_POINTER

  // The library, loaded and bound on the first call; null (and a warning logged) when it or any
  // of its functions cannot be found. Later calls give the same answer without trying again.
  static const SdlLibrary* Get();
};

// For code that runs only once Get() has succeeded (a backend that opened).
inline const SdlLibrary& Sdl() { return *SdlLibrary::Get(); }

}  // namespace host

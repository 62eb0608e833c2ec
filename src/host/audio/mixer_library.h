#pragma once
// SDL2_mixer (and SDL2 under it), loaded the first time a sound device is opened rather than
// when the game starts. The mixer brings some twenty codec, synth and sound-server libraries with
// it; loading and binding them is a good share of the start of a run, and a headless or silent
// run never plays a sound.

#include <SDL.h>
#include <SDL_mixer.h>

namespace host {

struct MixerLibrary {
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_RegisterEffect) RegisterEffect;
  decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects;
  // SDL's own calls the backend makes, found through the mixer, which loads SDL with it.
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;

  // The library, loaded and bound on the first call; null (and a warning logged) when it or any
  // of its functions cannot be found. Later calls give the same answer without trying again.
  static const MixerLibrary* Get();
};

}  // namespace host

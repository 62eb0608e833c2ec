#include "host/audio/mixer_library.h"

#include "host/core/runtime_library.h"

namespace host {
namespace {

// The runtime name Debian's package installs (the link-time libSDL2_mixer.so comes only with
// the -dev package).
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

bool BindAll(const RuntimeLibrary& library, MixerLibrary& mix) {
  bool ok = library.Bind("Mix_OpenAudioDevice", mix.OpenAudioDevice);
  ok = library.Bind("Mix_CloseAudio", mix.CloseAudio) && ok;
  ok = library.Bind("Mix_AllocateChannels", mix.AllocateChannels) && ok;
  ok = library.Bind("Mix_QuickLoad_RAW", mix.QuickLoad_RAW) && ok;
  ok = library.Bind("Mix_FreeChunk", mix.FreeChunk) && ok;
  ok = library.Bind("Mix_PlayChannel", mix.PlayChannel) && ok;
  ok = library.Bind("Mix_HaltChannel", mix.HaltChannel) && ok;
  ok = library.Bind("Mix_Playing", mix.Playing) && ok;
  ok = library.Bind("Mix_Volume", mix.Volume) && ok;
  ok = library.Bind("Mix_RegisterEffect", mix.RegisterEffect) && ok;
  ok = library.Bind("Mix_UnregisterAllEffects", mix.UnregisterAllEffects) && ok;
  // A handle's lookups also search the libraries it brought in, SDL2 among them.
  ok = library.Bind("SDL_InitSubSystem", mix.InitSubSystem) && ok;
  ok = library.Bind("SDL_QuitSubSystem", mix.QuitSubSystem) && ok;
  ok = library.Bind("SDL_GetError", mix.GetError) && ok;
  ok = library.Bind("SDL_GetCurrentAudioDriver", mix.GetCurrentAudioDriver) && ok;
  return ok;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
  // Kept loaded for the rest of the run: the audio thread may still be inside it at exit.
  static const MixerLibrary* const loaded = RuntimeLibrary::OpenTable(kLibraryName, /*shareSymbols=*/false, BindAll);
  return loaded;
}

}  // namespace host

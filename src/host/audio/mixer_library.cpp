#include "host/audio/mixer_library.h"

#include <dlfcn.h>

#include <fmt/format.h>

#include "host/core/log.h"

namespace host {
namespace {

// The runtime name Debian's package installs (the link-time libSDL2_mixer.so comes only with
// the -dev package).
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) LogWarning(fmt::format("Audio: {} has no {}", kLibraryName, name));
  return function != nullptr;
}

bool BindAll(void* library, MixerLibrary& mix) {
  bool ok = Bind(library, "Mix_OpenAudioDevice", mix.OpenAudioDevice);
  ok = Bind(library, "Mix_CloseAudio", mix.CloseAudio) && ok;
  ok = Bind(library, "Mix_AllocateChannels", mix.AllocateChannels) && ok;
  ok = Bind(library, "Mix_QuickLoad_RAW", mix.QuickLoad_RAW) && ok;
  ok = Bind(library, "Mix_FreeChunk", mix.FreeChunk) && ok;
  ok = Bind(library, "Mix_PlayChannel", mix.PlayChannel) && ok;
  ok = Bind(library, "Mix_HaltChannel", mix.HaltChannel) && ok;
  ok = Bind(library, "Mix_Playing", mix.Playing) && ok;
  ok = Bind(library, "Mix_Volume", mix.Volume) && ok;
  ok = Bind(library, "Mix_RegisterEffect", mix.RegisterEffect) && ok;
  ok = Bind(library, "Mix_UnregisterAllEffects", mix.UnregisterAllEffects) && ok;
  // A handle's lookups also search the libraries it brought in, SDL2 among them.
  ok = Bind(library, "SDL_InitSubSystem", mix.InitSubSystem) && ok;
  ok = Bind(library, "SDL_QuitSubSystem", mix.QuitSubSystem) && ok;
  ok = Bind(library, "SDL_GetError", mix.GetError) && ok;
  ok = Bind(library, "SDL_GetCurrentAudioDriver", mix.GetCurrentAudioDriver) && ok;
  return ok;
}

const MixerLibrary* Load() {
  // Kept loaded for the rest of the run: the audio thread may still be inside it at exit.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    LogWarning(fmt::format("Audio: cannot load {} ({})", kLibraryName, dlerror()));
    return nullptr;
  }
  static MixerLibrary mix{};
  if (!BindAll(library, mix)) return nullptr;
  return &mix;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
  static const MixerLibrary* const loaded = Load();
  return loaded;
}

}  // namespace host

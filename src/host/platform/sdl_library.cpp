#include "host/platform/sdl_library.h"

#include <dlfcn.h>

#include <string>

#include "host/core/log.h"

namespace host {
namespace {

// The runtime name Debian's package installs (the link-time libSDL2.so comes only with -dev).
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) LogWarning(std::string(kLibraryName) + " has no " + name);
  return function != nullptr;
}

const SdlLibrary* Load() {
  // Kept loaded for the rest of the run: SDL's own threads and exit handlers live in it.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_GLOBAL);
  if (!library) {
    LogWarning(std::string("cannot load ") + kLibraryName + " (" + dlerror() + ")");
    return nullptr;
  }
  static SdlLibrary sdl{};
  bool ok = true;
#define DUSTLINE_SDL_BIND(name) ok = Bind(library, "SDL_" #name, sdl.name) && ok;
  DUSTLINE_SDL_FUNCTIONS(DUSTLINE_SDL_BIND)
#undef DUSTLINE_SDL_BIND
  return ok ? &sdl : nullptr;
}

}  // namespace

const SdlLibrary* SdlLibrary::Get() {
  static const SdlLibrary* const loaded = Load();
  return loaded;
}

}  // namespace host

#include "host/platform/sdl_library.h"

#include "host/core/runtime_library.h"

namespace host {
namespace {

// The runtime name Debian's package installs (the link-time libSDL2.so comes only with -dev).
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

bool BindAll(const RuntimeLibrary& library, SdlLibrary& sdl) {
  bool ok = true;
#define DUSTLINE_SDL_BIND(name) ok = library.Bind("SDL_" #name, sdl.name) && ok;
  DUSTLINE_SDL_FUNCTIONS(DUSTLINE_SDL_BIND)
#undef DUSTLINE_SDL_BIND
  return ok;
}

}  // namespace

const SdlLibrary* SdlLibrary::Get() {
  // Kept loaded for the rest of the run: SDL's own threads and exit handlers live in it.
  static const SdlLibrary* const loaded = RuntimeLibrary::OpenTable(kLibraryName, /*shareSymbols=*/true, BindAll);
  return loaded;
}

}  // namespace host

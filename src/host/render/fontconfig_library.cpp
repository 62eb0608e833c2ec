#include "host/render/fontconfig_library.h"

#include <dlfcn.h>

#include <string>

#include "host/core/log.h"

namespace host {
namespace {

// The runtime name Debian's package installs (the link-time libfontconfig.so comes with -dev).
constexpr const char* kLibraryName = "libfontconfig.so.1";

template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) LogWarning(std::string(kLibraryName) + " has no " + name);
  return function != nullptr;
}

const FontconfigLibrary* Load() {
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    LogWarning(std::string("cannot load ") + kLibraryName + " (" + dlerror() + ")");
    return nullptr;
  }
  static FontconfigLibrary fc{};
  bool ok = true;
#define DUSTLINE_FONTCONFIG_BIND(name) ok = Bind(library, "Fc" #name, fc.name) && ok;
  DUSTLINE_FONTCONFIG_FUNCTIONS(DUSTLINE_FONTCONFIG_BIND)
#undef DUSTLINE_FONTCONFIG_BIND
  return ok ? &fc : nullptr;
}

}  // namespace

const FontconfigLibrary* FontconfigLibrary::Get() {
  static const FontconfigLibrary* const loaded = Load();
  return loaded;
}

}  // namespace host

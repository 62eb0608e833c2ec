#include "host/render/fontconfig_library.h"

#include "host/core/runtime_library.h"

namespace host {
namespace {

// The runtime name Debian's package installs (the link-time libfontconfig.so comes with -dev).
constexpr const char* kLibraryName = "libfontconfig.so.1";

const FontconfigLibrary* Load() {
  const std::optional<RuntimeLibrary> library = RuntimeLibrary::Open(kLibraryName);
  if (!library) return nullptr;
  static FontconfigLibrary fc{};
  bool ok = true;
#define DUSTLINE_FONTCONFIG_BIND(name) ok = library->Bind("Fc" #name, fc.name) && ok;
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

#include "host/render/fontconfig_library.h"

#include "host/core/runtime_library.h"

namespace host {
namespace {

// The runtime name Debian's package installs (the link-time libfontconfig.so comes with -dev).
constexpr const char* kLibraryName = "libfontconfig.so.1";

bool BindAll(const RuntimeLibrary& library, FontconfigLibrary& fc) {
  bool ok = true;
#define DUSTLINE_FONTCONFIG_BIND(name) ok = library.Bind("Fc" #name, fc.name) && ok;
  DUSTLINE_FONTCONFIG_FUNCTIONS(DUSTLINE_FONTCONFIG_BIND)
#undef DUSTLINE_FONTCONFIG_BIND
  return ok;
}

}  // namespace

const FontconfigLibrary* FontconfigLibrary::Get() {
  static const FontconfigLibrary* const loaded =
      RuntimeLibrary::OpenTable(kLibraryName, /*shareSymbols=*/false, BindAll);
  return loaded;
}

}  // namespace host

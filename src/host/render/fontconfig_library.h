#pragma once
// fontconfig, loaded the first time the game looks for its typeface rather than when it starts.
// It brings freetype, expat, libpng, brotli and zlib with it, and a headless race never lays
// out text with the typeface.

#include <fontconfig/fontconfig.h>

namespace host {

#define DUSTLINE_FONTCONFIG_FUNCTIONS(X)                                                    \
  X(InitLoadConfigAndFonts) X(ConfigDestroy) X(ConfigSubstitute) X(DefaultSubstitute) \
  X(FontMatch) X(PatternCreate) X(PatternDestroy) X(PatternAddString) X(PatternAddInteger) X(PatternGetString)

struct FontconfigLibrary {
#define DUSTLINE_FONTCONFIG_POINTER(name) decltype(&Fc##name) name;
  DUSTLINE_FONTCONFIG_FUNCTIONS(DUSTLINE_FONTCONFIG_POINTER)
#undef DUSTLINE_FONTCONFIG_POINTER

  // The library, loaded and bound on the first call; null (and a warning logged) when it or any
  // of its functions cannot be found. Later calls give the same answer without trying again.
  static const FontconfigLibrary* Get();
};

}  // namespace host

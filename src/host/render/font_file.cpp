#include "host/render/font_file.h"

#include <filesystem>
#include <memory>

#include "host/render/fontconfig_library.h"

namespace host {
namespace {

// Only reached once MatchTypeface has found the library.
const FontconfigLibrary& Fc() { return *FontconfigLibrary::Get(); }

struct ConfigDeleter {
  void operator()(FcConfig* config) const { Fc().ConfigDestroy(config); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { Fc().PatternDestroy(pattern); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<std::string> StringOf(const FcPattern* pattern, const char* property) {
  FcChar8* value = nullptr;
  if (Fc().PatternGetString(pattern, property, 0, &value) != FcResultMatch || !value) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(value));
}

}  // namespace

std::optional<FontMatch> MatchTypeface() {
  if (!FontconfigLibrary::Get()) return std::nullopt;
  // A configuration of our own, destroyed afterwards, instead of fontconfig's process-wide one.
  ConfigPtr config(Fc().InitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  PatternPtr wanted(Fc().PatternCreate());
  Fc().PatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kTypefaceFamily));
  Fc().PatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
  Fc().PatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
  Fc().ConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  Fc().DefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  PatternPtr found(Fc().FontMatch(config.get(), wanted.get(), &result));
  if (!found || result != FcResultMatch) return std::nullopt;
  std::optional<std::string> file = StringOf(found.get(), FC_FILE);
  if (!file) return std::nullopt;
  return FontMatch{*file, StringOf(found.get(), FC_FAMILY).value_or("")};
}

std::optional<std::string> ChooseTypefaceFile(const std::optional<FontMatch>& match, bool debianFileExists) {
  // fontconfig answers with its nearest font even when the family is absent, so the name is
  // compared. A match of another family loses to Debian's file if that exists, and is used
  // otherwise.
  if (match && match->family == kTypefaceFamily) return match->file;
  if (debianFileExists) return std::string(kDebianTypefaceFile);
  if (match) return match->file;
  return std::nullopt;
}

std::optional<std::string> FindTypefaceFile() {
  // With an error code, a failed file check yields false instead of throwing.
  std::error_code error;
  return ChooseTypefaceFile(MatchTypeface(), std::filesystem::is_regular_file(kDebianTypefaceFile, error));
}

}  // namespace host

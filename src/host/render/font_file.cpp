/*
 * Asks fontconfig for the typeface and picks the file to load. FindTypefaceFile gathers the two
 * facts, fontconfig's match and whether Debian's file exists, and ChooseTypefaceFile decides from
 * these arguments alone, without touching the system.
 */
#include "host/render/font_file.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>

namespace host {
namespace {

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<std::string> StringOf(const FcPattern* pattern, const char* property) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch || !value) return std::nullopt;
  // The pattern owns the string, so it is copied before the pattern is destroyed.
  return std::string(reinterpret_cast<const char*>(value));
}

}  // namespace

std::optional<FontMatch> MatchTypeface() {
  // A configuration of our own, destroyed afterwards, instead of fontconfig's process-wide one.
  ConfigPtr config(FcInitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  PatternPtr wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kTypefaceFamily));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  PatternPtr found(FcFontMatch(config.get(), wanted.get(), &result));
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

#pragma once
// Finding the game's typeface, DejaVu Sans, on this machine: fontconfig knows where the system
// keeps its fonts; Debian's own place for it is the fallback when fontconfig has no answer.

#include <optional>
#include <string>

namespace host {

inline constexpr const char* kTypefaceFamily = "DejaVu Sans";
inline constexpr const char* kDebianTypefaceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// What fontconfig answered for the typeface: the best file it has and that file's family, which
// is another family when the machine lacks DejaVu Sans.
struct FontMatch {
  std::string file;
  std::string family;
};

// fontconfig's answer for DejaVu Sans (regular weight), or nothing when it has none.
std::optional<FontMatch> MatchTypeface();

// The file to load: DejaVu Sans wherever fontconfig found it; else Debian's file when it is
// there; else fontconfig's stand-in (text in another face beats no text); else nothing.
std::optional<std::string> ChooseTypefaceFile(const std::optional<FontMatch>& match, bool debianFileExists);

// The choice made for this machine.
std::optional<std::string> FindTypefaceFile();

}  // namespace host

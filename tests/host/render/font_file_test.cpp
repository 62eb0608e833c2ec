// The game's typeface is found through fontconfig, with Debian's file as the fallback.

#include "host/render/font_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/render/font.h"

namespace {

using host::ChooseTypefaceFile;
using host::FontMatch;

// The table crosses three kinds of match (the wanted face, another family, none) with Debian's
// file being there or not, so that each step of the order is decided by one changed input.
TEST(TypefaceFile, DejaVuSansWinsWhereverFontconfigFoundItThenDebiansFileThenAStandIn) {
  const FontMatch dejavu{"/opt/fonts/DejaVuSans.ttf", "DejaVu Sans"};
  const FontMatch standIn{"/usr/share/fonts/other/Sans.ttf", "Other Sans"};
  struct Case {
    std::optional<FontMatch> match;
    bool debianFileExists;
    std::optional<std::string> chosen;
  };
  // A different family loses to Debian's file but still beats having no typeface at all. Only the
  // last row, with neither a match nor the file, gives nullopt.
  const Case cases[] = {
      {dejavu, true, dejavu.file},
      {dejavu, false, dejavu.file},
      {standIn, true, std::string(host::kDebianTypefaceFile)},
      {standIn, false, standIn.file},
      {std::nullopt, true, std::string(host::kDebianTypefaceFile)},
      {std::nullopt, false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseTypefaceFile(c.match, c.debianFileExists), c.chosen)
        << (c.match ? c.match->family : "no match") << ", Debian file " << c.debianFileExists;
  }
}

// fonts-dejavu-core is a build and package dependency, so fontconfig must know the face.
TEST(TypefaceFile, FontconfigFindsDejaVuSansAndItsFileLoads) {
  const std::optional<FontMatch> match = host::MatchTypeface();
  // Must stop the test here, because the lines below dereference the optional.
  ASSERT_TRUE(match);
  EXPECT_EQ(match->family, host::kTypefaceFamily);
  EXPECT_TRUE(host::Font::Load(match->file)->valid()) << match->file;
}

}  // namespace

// The menu's scene data: colours, the shipped file's values, and what unusable values do.

#include "scenes/main_menu/main_menu_config.h"

#include <gtest/gtest.h>

#include "host/core/log.h"
#include "scenes/config/hex_color.h"

namespace {

using scenes::MainMenuConfig;

// Six digits give an opaque colour and eight carry the alpha, in either letter case. A missing #,
// a wrong length, a digit outside hex and empty text are all refused.
TEST(MainMenuConfig, ParsesHexColours) {
  struct Case {
    const char* text;
    bool ok;
    host::Color color;
  };
  const Case cases[] = {
      {"#FF8000", true, {1, 128 / 255.0f, 0, 1}},
      {"#ff800080", true, {1, 128 / 255.0f, 0, 128 / 255.0f}},
      {"#000000", true, {0, 0, 0, 1}},
      {"FF8000", false, {}},
      {"#FF80", false, {}},
      {"#GG8000", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    // No parsed channel can be 9, since they run from 0 to 1, so a refused text that wrote even
    // one channel would show.
    host::Color parsed{9, 9, 9, 9};
    EXPECT_EQ(scenes::ParseHexColor(c.text, parsed), c.ok) << c.text;
    if (c.ok) {
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(parsed[i], c.color[i], 1e-6f) << c.text;
    } else {
      EXPECT_EQ(parsed, (host::Color{9, 9, 9, 9})) << c.text;
    }
  }
}

TEST(MainMenuConfig, TheShippedFileWaitsADayAndFourHours) {
  host::LogBuffer::SetEcho(false);
  // The log is shared by the whole process; lines left by an earlier test would spoil the check
  // that it is empty.
  host::LogBuffer::Clear();
  const MainMenuConfig config = scenes::LoadMainMenuConfig(scenes::MainMenuConfigFile());
  // 24 * 3600 * 1000 ms, and 4 * 3600 * 1000 ms below. A float holds both exactly, so plain
  // equality works.
  EXPECT_EQ(config.dailyWaitMilliseconds, 86'400'000.0f);
  EXPECT_EQ(config.timedChestWaitMilliseconds, 14'400'000.0f);
  EXPECT_EQ(config.storeHost, "store.dustline.game");
  EXPECT_EQ(config.vehicleNames[0], "SANDVIPER");
  // Every key of the file is used as it is: nothing was rejected.
  EXPECT_TRUE(host::LogBuffer::Lines().empty());
}

TEST(MainMenuConfig, ReadsEverySection) {
  const MainMenuConfig config = scenes::ParseMainMenuConfig(R"(
    [store]
    host = "apps.example.org"
    [rewards]
    daily_wait_ms = 1000
    timed_chest_wait_ms = 2500.5
    [palette]
    accent = "#102030"
    [layout]
    margin = 12
    [showroom]
    camera_position = [1, 2, 3]
    field_of_view = 55
    [names]
    vehicle2 = "ROCKET"
  )");
  EXPECT_EQ(config.storeHost, "apps.example.org");
  EXPECT_EQ(config.dailyWaitMilliseconds, 1000.0f);
  EXPECT_EQ(config.timedChestWaitMilliseconds, 2500.5f);
  // The middle pair of #102030 is 0x20, which is 32.
  EXPECT_NEAR(config.palette.accent.g, 32 / 255.0f, 1e-6f);
  EXPECT_EQ(config.layout.margin, 12.0f);
  EXPECT_EQ(config.showroom.cameraPosition, (host::Vec3{1, 2, 3}));
  EXPECT_EQ(config.showroom.fieldOfView, 55.0f);
  EXPECT_EQ(config.vehicleNames[1], "ROCKET");
  // vehicle2 fills index 1; a name the text leaves out keeps its default.
  EXPECT_EQ(config.vehicleNames[0], MainMenuConfig{}.vehicleNames[0]);
}

// Covers a negative number, text in place of a number, a colour that is not hex and a vector one
// component short. Each key must also turn up in the log, so whoever edits the data can find the
// bad entry.
TEST(MainMenuConfig, UnusableValuesKeepTheBuiltInOnesAndAreNamed) {
  host::LogBuffer::SetEcho(false);
  host::LogBuffer::Clear();
  const MainMenuConfig defaults;
  const MainMenuConfig config = scenes::ParseMainMenuConfig(R"(
    [rewards]
    daily_wait_ms = -5
    timed_chest_wait_ms = "soon"
    [palette]
    accent = "orange"
    [showroom]
    target = [1, 2]
  )");
  EXPECT_EQ(config.dailyWaitMilliseconds, defaults.dailyWaitMilliseconds);
  EXPECT_EQ(config.timedChestWaitMilliseconds, defaults.timedChestWaitMilliseconds);
  EXPECT_EQ(config.palette.accent, defaults.palette.accent);
  EXPECT_EQ(config.showroom.target, defaults.showroom.target);
  for (const char* key :
       {"'rewards.daily_wait_ms'", "'rewards.timed_chest_wait_ms'", "'palette.accent'", "'showroom.target'"}) {
    EXPECT_TRUE(host::LogBuffer::Contains(key)) << key;
  }
}

// The unclosed section header makes the text unreadable as a whole, while the second case has no
// file at all. Both give the defaults, and the log message tells them apart.
TEST(MainMenuConfig, BrokenOrMissingFilesGiveTheBuiltInValues) {
  host::LogBuffer::SetEcho(false);
  host::LogBuffer::Clear();
  const MainMenuConfig broken = scenes::ParseMainMenuConfig("[rewards\ndaily_wait_ms = ");
  EXPECT_EQ(broken.dailyWaitMilliseconds, MainMenuConfig{}.dailyWaitMilliseconds);
  EXPECT_TRUE(host::LogBuffer::Contains("main menu data cannot be read"));
  const MainMenuConfig missing = scenes::LoadMainMenuConfig("/nonexistent/main_menu.toml");
  EXPECT_EQ(missing.storeHost, MainMenuConfig{}.storeHost);
  EXPECT_TRUE(host::LogBuffer::Contains("is missing"));
}

}  // namespace

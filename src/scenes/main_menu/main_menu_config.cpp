/*
 * Turns the menu's TOML text into a MainMenuConfig. Loading a file goes through LoadData, which is
 * given ParseMainMenuConfig, and that passes ReadSections to ParseData, so text from a file and
 * text given directly are read by the same code. ReadSections hands each table to a small reader
 * that writes into the config's existing fields, whose initial values are the defaults.
 */
#include "scenes/main_menu/main_menu_config.h"

#include "host/platform/asset_folder.h"
#include "scenes/config/config_reader.h"

namespace scenes {
namespace {

constexpr std::string_view kData = "main menu data";

// The keys are the snake_case forms of the field names; a new colour needs both a field in
// MenuPalette and a line here, or the file can't change it.
void ReadPalette(const ConfigSection& t, MenuPalette& p) {
  t.ReadColor("backdrop", p.backdrop);
  t.ReadColor("panel", p.panel);
  t.ReadColor("panel_raised", p.panelRaised);
  t.ReadColor("edge", p.edge);
  t.ReadColor("text", p.text);
  t.ReadColor("sand", p.sand);
  t.ReadColor("muted", p.muted);
  t.ReadColor("accent", p.accent);
  t.ReadColor("accent_dark", p.accentDark);
  t.ReadColor("gold", p.gold);
  t.ReadColor("ready", p.ready);
  t.ReadColor("warning", p.warning);
  t.ReadColor("dim", p.dim);
}

// Card, button, row and chest sizes go through ReadPositive, while the banner strip, margin and
// radii use ReadNumber.
void ReadLayout(const ConfigSection& t, MenuLayout& l) {
  t.ReadNumber("banner_safe_top", l.bannerSafeTop);
  t.ReadNumber("margin", l.margin);
  t.ReadNumber("corner_radius", l.cornerRadius);
  t.ReadNumber("button_radius", l.buttonRadius);
  t.ReadPositive("card_width", l.cardWidth);
  t.ReadPositive("card_height", l.cardHeight);
  t.ReadPositive("action_width", l.actionWidth);
  t.ReadPositive("action_height", l.actionHeight);
  t.ReadPositive("row_height", l.rowHeight);
  t.ReadPositive("chest_width", l.chestWidth);
  t.ReadPositive("chest_height", l.chestHeight);
}

// The two yaw angles use ReadNumber because a negative turn is meaningful, as in the default frame
// yaw of -16; field of view and platform radius must be positive.
void ReadShowroom(const ConfigSection& t, ShowroomConfig& c) {
  t.ReadVector("camera_position", c.cameraPosition);
  t.ReadVector("target", c.target);
  t.ReadPositive("field_of_view", c.fieldOfView);
  t.ReadNumber("frame_yaw", c.frameYaw);
  t.ReadPositive("platform_radius", c.platformRadius);
  t.ReadNumber("bike_yaw", c.bikeYaw);
  t.ReadColor("sky_zenith", c.skyZenith);
  t.ReadColor("sky_horizon", c.skyHorizon);
  t.ReadColor("ground", c.ground);
  t.ReadColor("platform", c.platform);
  t.ReadColor("platform_rim", c.platformRim);
}

void ReadSections(const ConfigReader& reader, const toml::table& root, MainMenuConfig& config) {
  reader.Section(root, "store").ReadText("host", config.storeHost);
  const ConfigSection rewards = reader.Section(root, "rewards");
  // Up to a year of waiting.
  constexpr double kLongestWaitMs = 365.0 * 24 * 3600 * 1000;
  // The limit is 31,536,000,000 ms, more than a 32-bit integer holds; starting the product with
  // 365.0 keeps it in double throughout.
  rewards.ReadPositive("daily_wait_ms", config.dailyWaitMilliseconds, kLongestWaitMs);
  rewards.ReadPositive("timed_chest_wait_ms", config.timedChestWaitMilliseconds, kLongestWaitMs);
  ReadPalette(reader.Section(root, "palette"), config.palette);
  ReadLayout(reader.Section(root, "layout"), config.layout);
  ReadShowroom(reader.Section(root, "showroom"), config.showroom);
  // The file counts vehicles from 1 and the array from 0, so "vehicle1" fills entry 0.
  const ConfigSection names = reader.Section(root, "names");
  names.ReadText("vehicle1", config.vehicleNames[0]);
  names.ReadText("vehicle2", config.vehicleNames[1]);
}

}  // namespace

MainMenuConfig ParseMainMenuConfig(std::string_view tomlText) {
  return ParseData(tomlText, kData, ReadSections);
}

MainMenuConfig LoadMainMenuConfig(const std::filesystem::path& file) {
  return LoadData(file, kData, ParseMainMenuConfig);
}

std::filesystem::path MainMenuConfigFile() { return host::AssetFile("main_menu.toml"); }

}  // namespace scenes

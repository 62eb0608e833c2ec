/*
 * Fills a Level1FlowConfig from TOML. LoadLevel1FlowConfig hands ParseLevel1FlowConfig to LoadData
 * as the parser, and that gives ReadSections to ParseData. ReadSections then passes the palette,
 * layout and intro tables to one reader each, which ties the file's key names to the struct's
 * fields.
 */
#include "scenes/level1/level1_flow_config.h"

#include "host/platform/asset_folder.h"
#include "scenes/config/config_reader.h"

namespace scenes {
namespace {

constexpr std::string_view kData = "level flow data";

// The HUD shares some of these colours between parts: panel lies behind both the minimap and the
// pause button, and accent paints both the competitors and the go sign, so one key changes both.
void ReadPalette(const ConfigSection& t, FlowPalette& p) {
  t.ReadColor("slate", p.slate);
  t.ReadColor("panel", p.panel);
  t.ReadColor("raised", p.raised);
  t.ReadColor("edge", p.edge);
  t.ReadColor("text", p.text);
  t.ReadColor("sand", p.sand);
  t.ReadColor("muted", p.muted);
  t.ReadColor("accent", p.accent);
  t.ReadColor("accent_dark", p.accentDark);
  t.ReadColor("dim", p.dim);
  t.ReadColor("flash", p.flash);
}

// Lengths of the layout and the intro are all positive.
void ReadLayout(const ConfigSection& t, FlowLayout& l) {
  t.ReadPositive("margin", l.margin);
  t.ReadPositive("corner_radius", l.cornerRadius);
  t.ReadPositive("pause_button", l.pauseButton);
  t.ReadPositive("minimap", l.minimap);
  t.ReadPositive("card_width", l.cardWidth);
  t.ReadPositive("card_height", l.cardHeight);
  t.ReadPositive("button_width", l.buttonWidth);
  t.ReadPositive("button_height", l.buttonHeight);
  t.ReadPositive("button_gap", l.buttonGap);
  t.ReadPositive("go_width", l.goWidth);
  t.ReadPositive("go_height", l.goHeight);
}

// The signs are applied where the camera keys are computed, so these are plain distances:
// sweep_behind is subtracted along the grid's forward direction, and 30 ends the sweep 30 metres
// behind the rear row.
void ReadIntro(const ConfigSection& t, IntroConfig& c) {
  t.ReadPositive("flyover_length", c.flyoverLength);
  t.ReadPositive("flyover_start_height", c.flyoverStartHeight);
  t.ReadPositive("flyover_look_ahead", c.flyoverLookAhead);
  t.ReadPositive("flyover_end_height", c.flyoverEndHeight);
  t.ReadPositive("flyover_end_back", c.flyoverEndBack);
  t.ReadPositive("flyover_side", c.flyoverSide);
  t.ReadPositive("sweep_height", c.sweepHeight);
  t.ReadPositive("sweep_side", c.sweepSide);
  t.ReadPositive("sweep_ahead", c.sweepAhead);
  t.ReadPositive("sweep_behind", c.sweepBehind);
  t.ReadPositive("field_of_view", c.fieldOfView);
}

void ReadSections(const ConfigReader& reader, const toml::table& root, Level1FlowConfig& config) {
  ReadPalette(reader.Section(root, "palette"), config.palette);
  ReadLayout(reader.Section(root, "layout"), config.layout);
  ReadIntro(reader.Section(root, "intro"), config.intro);
}

}  // namespace

Level1FlowConfig ParseLevel1FlowConfig(std::string_view tomlText) {
  return ParseData(tomlText, kData, ReadSections);
}

Level1FlowConfig LoadLevel1FlowConfig(const std::filesystem::path& file) {
  return LoadData(file, kData, ParseLevel1FlowConfig);
}

std::filesystem::path Level1FlowConfigFile() { return host::AssetFile("level1_flow.toml"); }

}  // namespace scenes

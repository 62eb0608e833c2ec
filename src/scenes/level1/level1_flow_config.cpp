#include "scenes/level1/level1_flow_config.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "host/core/log.h"
#include "scenes/main_menu/main_menu_config.h"

namespace scenes {
namespace {

void Reject(std::string_view section, std::string_view key, std::string_view why) {
  host::Log(fmt::format("level flow data: '{}.{}' {}; keeping the built-in value", section, key, why));
}

const toml::table& Section(const toml::table& root, std::string_view name) {
  static const toml::table empty;
  const toml::table* section = root[name].as_table();
  return section ? *section : empty;
}

// Lengths of the layout and the intro are all positive.
void ReadLength(const toml::table& table, std::string_view section, std::string_view key, float& value) {
  const toml::node* node = table.get(key);
  if (!node) return;
  const auto number = node->value<double>();
  if (!number || *number <= 0.0) return Reject(section, key, "must be a positive number");
  value = static_cast<float>(*number);
}

void ReadColor(const toml::table& table, std::string_view key, host::Color& value) {
  const toml::node* node = table.get(key);
  if (!node) return;
  const auto text = node->value<std::string>();
  if (!text || !ParseHexColor(*text, value)) Reject("palette", key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

void ReadPalette(const toml::table& t, FlowPalette& p) {
  ReadColor(t, "slate", p.slate);
  ReadColor(t, "panel", p.panel);
  ReadColor(t, "raised", p.raised);
  ReadColor(t, "edge", p.edge);
  ReadColor(t, "text", p.text);
  ReadColor(t, "sand", p.sand);
  ReadColor(t, "muted", p.muted);
  ReadColor(t, "accent", p.accent);
  ReadColor(t, "accent_dark", p.accentDark);
  ReadColor(t, "dim", p.dim);
  ReadColor(t, "flash", p.flash);
}

void ReadLayout(const toml::table& t, FlowLayout& l) {
  constexpr std::string_view s = "layout";
  ReadLength(t, s, "margin", l.margin);
  ReadLength(t, s, "corner_radius", l.cornerRadius);
  ReadLength(t, s, "pause_button", l.pauseButton);
  ReadLength(t, s, "minimap", l.minimap);
  ReadLength(t, s, "card_width", l.cardWidth);
  ReadLength(t, s, "card_height", l.cardHeight);
  ReadLength(t, s, "button_width", l.buttonWidth);
  ReadLength(t, s, "button_height", l.buttonHeight);
  ReadLength(t, s, "button_gap", l.buttonGap);
  ReadLength(t, s, "go_width", l.goWidth);
  ReadLength(t, s, "go_height", l.goHeight);
}

void ReadIntro(const toml::table& t, IntroConfig& c) {
  constexpr std::string_view s = "intro";
  ReadLength(t, s, "flyover_length", c.flyoverLength);
  ReadLength(t, s, "flyover_start_height", c.flyoverStartHeight);
  ReadLength(t, s, "flyover_look_ahead", c.flyoverLookAhead);
  ReadLength(t, s, "flyover_end_height", c.flyoverEndHeight);
  ReadLength(t, s, "flyover_end_back", c.flyoverEndBack);
  ReadLength(t, s, "flyover_side", c.flyoverSide);
  ReadLength(t, s, "sweep_height", c.sweepHeight);
  ReadLength(t, s, "sweep_side", c.sweepSide);
  ReadLength(t, s, "sweep_ahead", c.sweepAhead);
  ReadLength(t, s, "sweep_behind", c.sweepBehind);
  ReadLength(t, s, "field_of_view", c.fieldOfView);
}

}  // namespace

Level1FlowConfig ParseLevel1FlowConfig(std::string_view tomlText) {
  Level1FlowConfig config;
  toml::table root;
  try {
    root = toml::parse(tomlText);
  } catch (const toml::parse_error& error) {
    host::Log(fmt::format("level flow data cannot be read ({}); using the built-in values", error.description()));
    return config;
  }
  ReadPalette(Section(root, "palette"), config.palette);
  ReadLayout(Section(root, "layout"), config.layout);
  ReadIntro(Section(root, "intro"), config.intro);
  return config;
}

Level1FlowConfig LoadLevel1FlowConfig(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    host::Log(fmt::format("level flow data '{}' is missing; using the built-in values", file.string()));
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseLevel1FlowConfig(text.str());
}

std::filesystem::path Level1FlowConfigFile() { return std::filesystem::path(DUSTLINE_ASSET_DIR) / "level1_flow.toml"; }

}  // namespace scenes

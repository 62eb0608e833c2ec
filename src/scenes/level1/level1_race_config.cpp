#include "scenes/level1/level1_race_config.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "host/core/log.h"
#include "scenes/main_menu/main_menu_config.h"

namespace scenes {
namespace {

constexpr int kMostLaps = 20;

void Reject(std::string_view section, std::string_view key, std::string_view why) {
  host::Log(fmt::format("level race data: '{}.{}' {}; keeping the built-in value", section, key, why));
}

const toml::table& Section(const toml::table& root, std::string_view name) {
  static const toml::table empty;
  const toml::table* section = root[name].as_table();
  return section ? *section : empty;
}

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
  if (!text || !ParseHexColor(*text, value)) Reject("colours", key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

void ReadRace(const toml::table& t, Level1RaceConfig& c) {
  const toml::node* node = t.get("laps");
  if (!node) return;
  const auto laps = node->value<int64_t>();
  if (!laps || *laps < 1 || *laps > kMostLaps) return Reject("race", "laps", "must be a whole number from 1 to 20");
  c.laps = static_cast<int>(*laps);
}

void ReadGates(const toml::table& t, RaceGates& g) {
  constexpr std::string_view s = "gates";
  ReadLength(t, s, "width", g.width);
  ReadLength(t, s, "height", g.height);
  ReadLength(t, s, "depth", g.depth);
  ReadLength(t, s, "post", g.post);
  ReadLength(t, s, "beam", g.beam);
}

void ReadHud(const toml::table& t, RaceHudLayout& h) {
  constexpr std::string_view s = "hud";
  ReadLength(t, s, "position_row", h.positionRow);
  ReadLength(t, s, "position_width", h.positionWidth);
  ReadLength(t, s, "cluster_width", h.clusterWidth);
  ReadLength(t, s, "cluster_height", h.clusterHeight);
  ReadLength(t, s, "control", h.control);
  ReadLength(t, s, "results_width", h.resultsWidth);
  ReadLength(t, s, "results_height", h.resultsHeight);
}

void ReadColours(const toml::table& t, RaceColours& c) {
  ReadColor(t, "checkpoint", c.checkpoint);
  ReadColor(t, "finish_post", c.finishPost);
  ReadColor(t, "light_low", c.lightLow);
  ReadColor(t, "light_mid", c.lightMid);
  ReadColor(t, "light_high", c.lightHigh);
  ReadColor(t, "light_off", c.lightOff);
  ReadColor(t, "opponent", c.opponent);
  ReadColor(t, "win", c.win);
  ReadColor(t, "lose", c.lose);
}

}  // namespace

Level1RaceConfig ParseLevel1RaceConfig(std::string_view tomlText) {
  Level1RaceConfig config;
  toml::table root;
  try {
    root = toml::parse(tomlText);
  } catch (const toml::parse_error& error) {
    host::Log(fmt::format("level race data cannot be read ({}); using the built-in values", error.description()));
    return config;
  }
  ReadRace(Section(root, "race"), config);
  ReadGates(Section(root, "gates"), config.gates);
  ReadHud(Section(root, "hud"), config.hud);
  ReadColours(Section(root, "colours"), config.colours);
  return config;
}

Level1RaceConfig LoadLevel1RaceConfig(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    host::Log(fmt::format("level race data '{}' is missing; using the built-in values", file.string()));
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseLevel1RaceConfig(text.str());
}

std::filesystem::path Level1RaceConfigFile() { return std::filesystem::path(DUSTLINE_ASSET_DIR) / "level1_race.toml"; }

}  // namespace scenes

/*
 * Turns the race's TOML text into a Level1RaceConfig. ReadSections hands four tables to a reader
 * each, and the readers pass the matching struct's fields by reference, so a field that isn't
 * overwritten keeps its default from the header. Loading from a file uses the same parser as text
 * passed in directly.
 */
#include "scenes/level1/level1_race_config.h"

#include "host/platform/asset_folder.h"
#include "scenes/config/config_reader.h"

namespace scenes {
namespace {

constexpr std::string_view kData = "level race data";
// The rejection message in ReadRace spells this limit out as text, so the two have to change
// together.
constexpr int kMostLaps = 20;

void ReadRace(const ConfigSection& t, Level1RaceConfig& c) {
  const toml::node* node = t.Get("laps");
  if (!node) return;
  const auto laps = node->value<int64_t>();
  // The range is checked on the 64-bit value, before the cast to int, so a huge number can't wrap
  // round into a valid one. With 0, 21 or a word in the file, c.laps stays at its default of 1.
  if (!laps || *laps < 1 || *laps > kMostLaps) return t.Reject("laps", "must be a whole number from 1 to 20");
  c.laps = static_cast<int>(*laps);
}

void ReadGates(const ConfigSection& t, RaceGates& g) {
  t.ReadPositive("width", g.width);
  t.ReadPositive("height", g.height);
  t.ReadPositive("depth", g.depth);
  t.ReadPositive("post", g.post);
  t.ReadPositive("beam", g.beam);
}

void ReadHud(const ConfigSection& t, RaceHudLayout& h) {
  t.ReadPositive("position_row", h.positionRow);
  t.ReadPositive("position_width", h.positionWidth);
  t.ReadPositive("cluster_width", h.clusterWidth);
  t.ReadPositive("cluster_height", h.clusterHeight);
  t.ReadPositive("control", h.control);
  t.ReadPositive("results_width", h.resultsWidth);
  t.ReadPositive("results_height", h.resultsHeight);
}

void ReadColours(const ConfigSection& t, RaceColours& c) {
  t.ReadColor("checkpoint", c.checkpoint);
  t.ReadColor("finish_post", c.finishPost);
  t.ReadColor("light_low", c.lightLow);
  t.ReadColor("light_mid", c.lightMid);
  t.ReadColor("light_high", c.lightHigh);
  t.ReadColor("light_off", c.lightOff);
  t.ReadColor("opponent", c.opponent);
  t.ReadColor("win", c.win);
  t.ReadColor("lose", c.lose);
}

void ReadSections(const ConfigReader& reader, const toml::table& root, Level1RaceConfig& config) {
  ReadRace(reader.Section(root, "race"), config);
  ReadGates(reader.Section(root, "gates"), config.gates);
  ReadHud(reader.Section(root, "hud"), config.hud);
  ReadColours(reader.Section(root, "colours"), config.colours);
}

}  // namespace

Level1RaceConfig ParseLevel1RaceConfig(std::string_view tomlText) {
  return ParseData(tomlText, kData, ReadSections);
}

Level1RaceConfig LoadLevel1RaceConfig(const std::filesystem::path& file) {
  return LoadData(file, kData, ParseLevel1RaceConfig);
}

std::filesystem::path Level1RaceConfigFile() { return host::AssetFile("level1_race.toml"); }

}  // namespace scenes

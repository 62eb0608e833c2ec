#include "scenes/track/track_config.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <toml++/toml.h>

#include "host/platform/asset_folder.h"
#include "scenes/config/config_reader.h"
#include "scenes/config/required_data.h"

namespace scenes {

namespace {

float ReadFloat(const toml::table& table, std::string_view key, float fallback) {
  const toml::node* node = table.get(key);
  if (!node) return fallback;
  if (auto value = node->value<double>()) return static_cast<float>(*value);
  throw std::runtime_error(fmt::format("track data: '{}' must be a number", key));
}

int ReadInt(const toml::table& table, std::string_view key, int fallback) {
  const toml::node* node = table.get(key);
  if (!node) return fallback;
  if (auto value = node->value<int64_t>()) return static_cast<int>(*value);
  throw std::runtime_error(fmt::format("track data: '{}' must be a whole number", key));
}

host::Vec2 ReadPair(const toml::node& node, std::string_view what) {
  const toml::array* pair = node.as_array();
  if (!pair || pair->size() != 2 || !(*pair)[0].value<double>() || !(*pair)[1].value<double>()) {
    throw std::runtime_error(fmt::format("track data: {} must be a pair of numbers [x, z]", what));
  }
  return {static_cast<float>(*(*pair)[0].value<double>()), static_cast<float>(*(*pair)[1].value<double>())};
}

TerrainConfig ReadTerrain(const toml::table& t) {
  TerrainConfig c;
  c.tiles = ReadInt(t, "tiles", c.tiles);
  c.tileSize = ReadFloat(t, "tile_size", c.tileSize);
  c.resolution = ReadInt(t, "resolution", c.resolution);
  if (const toml::node* origin = t.get("origin")) c.origin = ReadPair(*origin, "terrain.origin");
  c.baseHeight = ReadFloat(t, "base_height", c.baseHeight);
  c.seed = static_cast<uint64_t>(ReadInt(t, "seed", static_cast<int>(c.seed)));
  if (const toml::array* octaves = t["octaves"].as_array()) {
    for (const toml::node& node : *octaves) {
      const toml::table* octave = node.as_table();
      if (!octave) throw std::runtime_error("track data: terrain.octaves entries must be tables");
      c.octaves.push_back({ReadFloat(*octave, "wavelength", 100.0f), ReadFloat(*octave, "amplitude", 1.0f)});
    }
  }
  if (c.tiles < 1 || c.resolution < 2 || c.tileSize <= 0.0f) {
    throw std::runtime_error("track data: terrain needs at least one tile of two samples and a positive size");
  }
  return c;
}

RoadConfig ReadRoad(const toml::table& t) {
  RoadConfig c;
  c.width = ReadFloat(t, "width", c.width);
  c.shoulderWidth = ReadFloat(t, "shoulder_width", c.shoulderWidth);
  c.bankSlope = ReadFloat(t, "bank_slope", c.bankSlope);
  c.maxShoulderWidth = ReadFloat(t, "max_shoulder_width", c.maxShoulderWidth);
  c.maxGrade = ReadFloat(t, "max_grade", c.maxGrade);
  c.smoothing = ReadFloat(t, "smoothing", c.smoothing);
  c.step = ReadFloat(t, "step", c.step);
  if (c.step <= 0.0f || c.bankSlope <= 0.0f || c.maxGrade <= 0.0f) {
    throw std::runtime_error("track data: road step, bank_slope and max_grade must be positive");
  }
  return c;
}

StartGridConfig ReadStartGrid(const toml::table& t) {
  StartGridConfig c;
  c.slots = ReadInt(t, "slots", c.slots);
  c.frontDistance = ReadFloat(t, "front_distance", c.frontDistance);
  c.rowSpacing = ReadFloat(t, "row_spacing", c.rowSpacing);
  c.columnOffset = ReadFloat(t, "column_offset", c.columnOffset);
  c.finishGap = ReadFloat(t, "finish_gap", c.finishGap);
  if (const toml::node* paddock = t.get("paddock")) c.paddock = ReadPair(*paddock, "start_grid.paddock");
  return c;
}

std::vector<host::Vec2> ReadWaypoints(const toml::table& route) {
  std::vector<host::Vec2> points;
  if (const toml::array* list = route["waypoints"].as_array()) {
    for (const toml::node& node : *list) points.push_back(ReadPair(node, "route.waypoints entry"));
  }
  if (points.size() < 4) throw std::runtime_error("track data: route.waypoints needs at least four points");
  return points;
}

TrackConfig FromTable(const toml::table& root) {
  TrackConfig config;
  config.terrain = ReadTerrain(TableOrEmpty(root, "terrain"));
  config.road = ReadRoad(TableOrEmpty(root, "road"));
  config.startGrid = ReadStartGrid(TableOrEmpty(root, "start_grid"));
  config.checkpoints.spacing = ReadFloat(TableOrEmpty(root, "checkpoints"), "spacing", config.checkpoints.spacing);
  config.waypoints = ReadWaypoints(TableOrEmpty(root, "route"));
  return config;
}

}  // namespace

TrackConfig ParseTrackConfig(std::string_view tomlText) { return ParseRequiredData(tomlText, "track data", FromTable); }

TrackConfig LoadTrackConfig(const std::filesystem::path& file) { return LoadRequiredData(file, FromTable); }

std::filesystem::path Level1TrackFile() { return host::AssetFile("level1.toml"); }

}  // namespace scenes

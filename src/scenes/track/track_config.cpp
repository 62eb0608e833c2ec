/*
 * Turns TOML text into a TrackConfig and hands each number to a range check as it is read.
 * FromTable gives every reader its own section; a reader starts from the struct's default values
 * and overwrites the settings that the data names, so an absent key keeps its default. The two
 * public entry points share FromTable and differ only in whether they start from a text or a file.
 */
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

constexpr std::string_view kWhat = "track data";
constexpr double kFarthest = 1e5;  // no coordinate of the track lies farther out, in metres

// One [section] of the track data, naming its settings in full ("terrain.tile_size").
struct Section {
  // Held by reference, so a Section must not outlive the table it reads.
  const toml::table& table;
  std::string name;

  std::string Name(std::string_view key) const { return name + "." + std::string(key); }

  // A missing key returns the fallback as it is, without a range check; only a value found in the
  // data is held to low and high. The check works in double, and the result is narrowed to float
  // afterwards.
  float Number(std::string_view key, float fallback, double low, double high) const {
    const toml::node* node = table.get(key);
    return node ? static_cast<float>(RequireNumber(*node, kWhat, Name(key), low, high)) : fallback;
  }
  int WholeNumber(std::string_view key, int fallback, int low, int high) const {
    const toml::node* node = table.get(key);
    return node ? static_cast<int>(RequireWholeNumber(*node, kWhat, Name(key), low, high)) : fallback;
  }
};

// The pair is [x, z], so the y of the returned Vec2 holds world z.
host::Vec2 ReadPair(const toml::node& node, std::string_view what) {
  const toml::array* pair = node.as_array();
  // as_array gives null for a node of another type, so a lone number and an array of the wrong
  // length fail with the same message. Passing this test is also what makes the two index reads
  // below valid.
  if (!pair || pair->size() != 2) {
    throw std::runtime_error(fmt::format("track data: '{}' must be a pair of numbers [x, z]", what));
  }
  return {static_cast<float>(RequireNumber((*pair)[0], kWhat, fmt::format("{}[0]", what), -kFarthest, kFarthest)),
          static_cast<float>(RequireNumber((*pair)[1], kWhat, fmt::format("{}[1]", what), -kFarthest, kFarthest))};
}

// The bounds keep the terrain's samples (tiles x resolution squared) to a few million and every
// length the scene build divides by well away from zero.
TerrainConfig ReadTerrain(const Section& t) {
  constexpr int kMostOctaves = 16;
  TerrainConfig c;
  c.tiles = t.WholeNumber("tiles", c.tiles, 1, 16);
  c.tileSize = t.Number("tile_size", c.tileSize, 1.0, 10000.0);
  // At least 2, because the sample spacing is the tile size divided by resolution - 1.
  c.resolution = t.WholeNumber("resolution", c.resolution, 2, 1025);
  if (const toml::node* origin = t.table.get("origin")) c.origin = ReadPair(*origin, t.Name("origin"));
  c.baseHeight = t.Number("base_height", c.baseHeight, -10000.0, 10000.0);
  // Read as an int, hence the upper limit of the largest signed 32-bit value. Negative seeds are
  // refused, so widening to uint64_t keeps the number as written.
  c.seed = static_cast<uint64_t>(t.WholeNumber("seed", static_cast<int>(c.seed), 0, 2147483647));
  if (const toml::array* octaves = t.table["octaves"].as_array()) {
    if (octaves->size() > kMostOctaves) {
      throw std::runtime_error(fmt::format("track data: '{}' lists more than {}", t.Name("octaves"), kMostOctaves));
    }
    for (size_t i = 0; i < octaves->size(); ++i) {
      const toml::table* octave = octaves->get(i)->as_table();
      if (!octave) throw std::runtime_error("track data: terrain.octaves entries must be tables");
      // The index becomes part of the name, so the second octave's wavelength is checked as
      // "terrain.octaves[1].wavelength".
      const Section entry{*octave, fmt::format("{}[{}]", t.Name("octaves"), i)};
      // Each setting falls back by itself: an entry with just an amplitude gets a wavelength of
      // 100 m.
      c.octaves.push_back({entry.Number("wavelength", 100.0f, 0.1, kFarthest), entry.Number("amplitude", 1.0f, -1000.0, 1000.0)});
    }
  }
  return c;
}

RoadConfig ReadRoad(const Section& t) {
  RoadConfig c;
  c.width = t.Number("width", c.width, 0.5, 200.0);
  c.shoulderWidth = t.Number("shoulder_width", c.shoulderWidth, 0.0, 500.0);
  c.bankSlope = t.Number("bank_slope", c.bankSlope, 0.001, 100.0);
  c.maxShoulderWidth = t.Number("max_shoulder_width", c.maxShoulderWidth, 0.0, 1000.0);
  c.maxGrade = t.Number("max_grade", c.maxGrade, 0.001, 10.0);
  c.smoothing = t.Number("smoothing", c.smoothing, 0.0, 10000.0);
  c.step = t.Number("step", c.step, 0.1, 100.0);
  return c;
}

// The grid holds the player and the four opponents at least.
StartGridConfig ReadStartGrid(const Section& t) {
  constexpr int kCompetitors = 5;
  StartGridConfig c;
  c.slots = t.WholeNumber("slots", c.slots, kCompetitors, 64);
  c.frontDistance = t.Number("front_distance", c.frontDistance, 0.0, 10000.0);
  c.rowSpacing = t.Number("row_spacing", c.rowSpacing, 0.5, 1000.0);
  c.columnOffset = t.Number("column_offset", c.columnOffset, 0.0, 1000.0);
  c.finishGap = t.Number("finish_gap", c.finishGap, 0.0, 10000.0);
  // Must come after slots, which sets the upper bound: with 6 slots the player may take 0 to 5.
  // The default slot 0 fits every slot count allowed above.
  c.playerSlot = t.WholeNumber("player_slot", c.playerSlot, 0, c.slots - 1);
  if (const toml::node* paddock = t.table.get("paddock")) c.paddock = ReadPair(*paddock, t.Name("paddock"));
  return c;
}

std::vector<host::Vec2> ReadWaypoints(const Section& route) {
  constexpr size_t kMostWaypoints = 1000;
  std::vector<host::Vec2> points;
  if (const toml::array* list = route.table["waypoints"].as_array()) {
    // Tested before the loop, so an overlong list is refused before its points are read.
    if (list->size() > kMostWaypoints) {
      throw std::runtime_error(fmt::format("track data: 'route.waypoints' lists more than {}", kMostWaypoints));
    }
    for (size_t i = 0; i < list->size(); ++i) {
      points.push_back(ReadPair(*list->get(i), fmt::format("route.waypoints[{}]", i)));
    }
  }
  // Waypoints have no default: a missing list leaves points empty and ends here too.
  if (points.size() < 4) throw std::runtime_error("track data: route.waypoints needs at least four points");
  return points;
}

// A section read from an empty table keeps its defaults, except route, which then fails for want
// of waypoints.
TrackConfig FromTable(const toml::table& root) {
  TrackConfig config;
  config.terrain = ReadTerrain({TableOrEmpty(root, "terrain"), "terrain"});
  config.road = ReadRoad({TableOrEmpty(root, "road"), "road"});
  config.startGrid = ReadStartGrid({TableOrEmpty(root, "start_grid"), "start_grid"});
  const Section checkpoints{TableOrEmpty(root, "checkpoints"), "checkpoints"};
  config.checkpoints.spacing = checkpoints.Number("spacing", config.checkpoints.spacing, 10.0, kFarthest);
  config.waypoints = ReadWaypoints({TableOrEmpty(root, "route"), "route"});
  return config;
}

}  // namespace

TrackConfig ParseTrackConfig(std::string_view tomlText) { return ParseRequiredData(tomlText, "track data", FromTable); }

TrackConfig LoadTrackConfig(const std::filesystem::path& file) { return LoadRequiredData(file, FromTable); }

std::filesystem::path Level1TrackFile() { return host::AssetFile("level1.toml"); }

}  // namespace scenes

#pragma once
// The designer's numbers for the Level1 track, as read from assets/level1.toml. Lengths are in
// metres, grades and slopes are rise over run. Route points are (x, z) in world space.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "host/math/math.h"

namespace scenes {

struct NoiseOctave {
  float wavelength = 100.0f;  ///< metres between hill tops of this layer
  float amplitude = 1.0f;     ///< metres up and down from the base height
};

struct TerrainConfig {
  int tiles = 4;                        ///< tiles per side of the square grid
  float tileSize = 250.0f;              ///< width of one tile along x and z
  int resolution = 129;                 ///< height samples per tile side, edges shared with neighbours
  host::Vec2 origin{-500.0f, -500.0f};  ///< world (x, z) of the grid's -x, -z corner
  float baseHeight = 20.0f;             ///< metres; the hills rise and fall around it
  uint64_t seed = 1;                    ///< picks the hills
  std::vector<NoiseOctave> octaves;     ///< layered noise, broadest first

  float worldSize() const { return tileSize * static_cast<float>(tiles); }
};

struct RoadConfig {
  float width = 12.0f;             ///< flat driving surface, edge to edge
  float shoulderWidth = 4.0f;      ///< narrowest blend from the road edge to the natural ground
  float bankSlope = 0.45f;         ///< steepest rise a shoulder may make, so no cliffs
  float maxShoulderWidth = 22.0f;  ///< widest blend, where the road runs deep in a cutting
  float maxGrade = 0.10f;          ///< steepest climb along the road
  float smoothing = 80.0f;         ///< metres over which the ground's ups and downs are averaged
  float step = 1.0f;               ///< spacing of centreline samples
};

struct StartGridConfig {
  int slots = 6;                 ///< vehicles on the grid, two per row
  float frontDistance = 40.0f;   ///< route distance from waypoint 0 to the front row
  float rowSpacing = 8.0f;       ///< route distance between rows
  float columnOffset = 2.5f;     ///< sideways distance of each column from the centreline
  float finishGap = 10.0f;       ///< route distance from the finish gate up to the rear row
  int playerSlot = 0;            ///< the player's slot; the opponents take the others in order
  /// world (x, z) of the paddock where the opponents wait when a level runs without them; far
  /// from the finish, so that hidden opponents never rank ahead of a player finishing alone
  host::Vec2 paddock{450.0f, 450.0f};
};

struct CheckpointConfig {
  float spacing = 300.0f;  ///< wanted distance between gates; the loop is split evenly near it
};

struct TrackConfig {
  TerrainConfig terrain;
  RoadConfig road;
  StartGridConfig startGrid;
  CheckpointConfig checkpoints;
  std::vector<host::Vec2> waypoints;  ///< route in driving order, (x, z); heights come from the ground
};

// Both throw std::runtime_error naming the file or key when the data is unusable.
TrackConfig LoadTrackConfig(const std::filesystem::path& file);
TrackConfig ParseTrackConfig(std::string_view tomlText);

// Where the Level1 track data lives.
std::filesystem::path Level1TrackFile();

}  // namespace scenes

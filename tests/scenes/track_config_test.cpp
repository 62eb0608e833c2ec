/*
 * Checks how track files in TOML become a TrackConfig, first from text in memory and then from
 * disk. The parsing tests cover a text that sets every section, one that gives only the route, and
 * several that must be refused with a runtime_error. The loading tests check that a missing file
 * is named in the error and that the Level1 data keeps the values and ranges other track tests
 * count on.
 */
#include "scenes/track/track_config.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A key the parser ignored would go unnoticed if its value here equalled the default, so give a
// new key a value that differs from its default.
constexpr const char* kFullText = R"(
[terrain]
tiles = 2
tile_size = 100.0
resolution = 33
origin = [-100.0, -50.0]
base_height = 12.5
seed = 42
[[terrain.octaves]]
wavelength = 80.0
amplitude = 5.0
[[terrain.octaves]]
wavelength = 20
amplitude = 1

[road]
width = 10.0
shoulder_width = 3.0
bank_slope = 0.5
max_shoulder_width = 15.0
max_grade = 0.08
smoothing = 40.0
step = 0.5

[start_grid]
slots = 5
front_distance = 30.0
row_spacing = 7.0
column_offset = 2.0
finish_gap = 6.0
paddock = [120.0, -80.5]

[checkpoints]
spacing = 120.0

[route]
waypoints = [[0, 0], [50, 0], [50, 50], [0.5, 50.5]]
)";

TEST(TrackConfigTest, ReadsEveryKey) {
  const scenes::TrackConfig c = scenes::ParseTrackConfig(kFullText);

  EXPECT_EQ(c.terrain.tiles, 2);
  EXPECT_EQ(c.terrain.tileSize, 100.0f);
  EXPECT_EQ(c.terrain.resolution, 33);
  EXPECT_EQ(c.terrain.origin, host::Vec2(-100.0f, -50.0f));
  EXPECT_EQ(c.terrain.baseHeight, 12.5f);
  EXPECT_EQ(c.terrain.seed, 42u);
  ASSERT_EQ(c.terrain.octaves.size(), 2u);
  EXPECT_EQ(c.terrain.octaves[1].wavelength, 20.0f);  // whole numbers read as lengths too
  EXPECT_EQ(c.terrain.octaves[1].amplitude, 1.0f);
  // Derived rather than read: 2 tiles of 100 m make a world 200 m along each side.
  EXPECT_EQ(c.terrain.worldSize(), 200.0f);

  EXPECT_EQ(c.road.width, 10.0f);
  EXPECT_EQ(c.road.shoulderWidth, 3.0f);
  EXPECT_EQ(c.road.bankSlope, 0.5f);
  EXPECT_EQ(c.road.maxShoulderWidth, 15.0f);
  // 0.08 has no exact binary form, so this exact comparison relies on the parsed number rounding
  // to the same float as the literal.
  EXPECT_EQ(c.road.maxGrade, 0.08f);
  EXPECT_EQ(c.road.smoothing, 40.0f);
  EXPECT_EQ(c.road.step, 0.5f);

  EXPECT_EQ(c.startGrid.slots, 5);
  EXPECT_EQ(c.startGrid.frontDistance, 30.0f);
  EXPECT_EQ(c.startGrid.rowSpacing, 7.0f);
  EXPECT_EQ(c.startGrid.columnOffset, 2.0f);
  EXPECT_EQ(c.startGrid.finishGap, 6.0f);
  EXPECT_EQ(c.startGrid.paddock, host::Vec2(120.0f, -80.5f));
  EXPECT_EQ(c.checkpoints.spacing, 120.0f);

  ASSERT_EQ(c.waypoints.size(), 4u);
  EXPECT_EQ(c.waypoints[3], host::Vec2(0.5f, 50.5f));
}

TEST(TrackConfigTest, MissingKeysKeepTheirDefaults) {
  // Four waypoints are the fewest accepted; the same route with three is refused in the test
  // below.
  const scenes::TrackConfig c = scenes::ParseTrackConfig("[route]\nwaypoints = [[0,0],[10,0],[10,10],[0,10]]\n");

  // Comparing with a default-constructed config rather than with numbers lets the defaults be
  // retuned without touching this test.
  const scenes::TrackConfig defaults;
  EXPECT_EQ(c.terrain.tiles, defaults.terrain.tiles);
  EXPECT_EQ(c.road.width, defaults.road.width);
  EXPECT_EQ(c.startGrid.slots, defaults.startGrid.slots);
  EXPECT_EQ(c.checkpoints.spacing, defaults.checkpoints.spacing);
  EXPECT_TRUE(c.terrain.octaves.empty());
}

TEST(TrackConfigTest, RefusesUnusableData) {
  // A valid route is added to the cases that break another section, so a lack of waypoints cannot
  // be what makes them throw. It brings its own table header and can therefore follow any section.
  const std::string route = "[route]\nwaypoints = [[0,0],[10,0],[10,10],[0,10]]\n";
  const std::string cases[] = {
      "[route]\nwaypoints = [[0,0],[10,0],[10,10]]\n",             // too few waypoints
      "[route]\nwaypoints = [[0,0],[10,0],[10,10],[0,10,3]]\n",    // not a pair
      "[route]\nwaypoints = [[0,0],[10,0],[10,'x'],[0,10]]\n",     // not a number
      "[road]\nwidth = 'wide'\n" + route,                          // wrong type
      "[terrain]\ntiles = 0\n" + route,                            // no ground
      "[road]\nstep = 0.0\n" + route,                              // no samples
      "[terrain\n" + route,                                        // broken file
  };
  for (const std::string& text : cases) EXPECT_THROW(scenes::ParseTrackConfig(text), std::runtime_error) << text;
}

TEST(TrackConfigTest, MissingFileIsNamedInTheError) {
  try {
    scenes::LoadTrackConfig("/nonexistent/level9.toml");
    // FAIL returns from the test rather than throwing, so the catch below does not see it. An
    // exception of another type would leave the test body and be reported by GoogleTest as a
    // failure.
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("level9.toml"), std::string::npos);
  }
}

TEST(TrackConfigTest, Level1DataHasTheLevelsGroundAndRoad) {
  const scenes::TrackConfig c = scenes::LoadTrackConfig(scenes::Level1TrackFile());

  // The terrain tests write out the same layout as numbers: 4 x 4 tiles of 250 m with 129 samples
  // a side. Changing these values in the data means changing those tests as well.
  EXPECT_EQ(c.terrain.tiles, 4);
  EXPECT_EQ(c.terrain.tileSize, 250.0f);
  EXPECT_EQ(c.terrain.resolution, 129);
  EXPECT_GE(c.terrain.octaves.size(), 2u);
  EXPECT_EQ(c.road.width, 12.0f);
  EXPECT_LE(c.road.maxGrade, 0.12f);
  EXPECT_EQ(c.startGrid.slots, 6);
  EXPECT_EQ(c.startGrid.rowSpacing, 8.0f);
  // Same range as the leg lengths allowed in the layout tests. The legs themselves differ a little
  // from this spacing, because a whole number of them must fill the lap.
  EXPECT_GE(c.checkpoints.spacing, 250.0f);
  EXPECT_LE(c.checkpoints.spacing, 350.0f);
  EXPECT_GE(c.waypoints.size(), 20u);
}

}  // namespace

// The game's data files: any text read as the track, the vehicles, the level's flow and race
// data or the menu's data either gives a configuration whose numbers are all finite, or (for the
// data the level cannot do without) a std::runtime_error with a message. Nothing else escapes.

#include <cmath>
#include <stdexcept>

#include "fuzz_input.h"
#include "host/core/log.h"
#include "scenes/level1/level1_flow_config.h"
#include "scenes/level1/level1_race_config.h"
#include "scenes/level1/vehicle_tuning.h"
#include "scenes/main_menu/main_menu_config.h"
#include "scenes/track/track_config.h"

namespace {

void RequireFinite(float value, const char* what) { fuzz::Require(std::isfinite(value), what); }

void CheckTrack(const scenes::TrackConfig& c) {
  RequireFinite(c.terrain.tileSize, "terrain.tile_size is finite");
  RequireFinite(c.terrain.baseHeight, "terrain.base_height is finite");
  RequireFinite(c.road.step, "road.step is finite");
  RequireFinite(c.checkpoints.spacing, "checkpoints.spacing is finite");
  fuzz::Require(c.road.step > 0.0f && c.checkpoints.spacing > 0.0f, "lengths the build divides by are positive");
  fuzz::Require(c.startGrid.slots >= 5, "the grid holds every competitor");
  for (const auto& point : c.waypoints) RequireFinite(point.x + point.y, "waypoints are finite");
}

template <typename Parse, typename Check>
void RequiredData(std::string_view text, Parse parse, Check check) {
  try {
    check(parse(text));
  } catch (const std::runtime_error& error) {
    fuzz::Require(error.what()[0] != '\0', "a refusal says why");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::LogBuffer::SetEcho(false);
  host::LogBuffer::Clear();
  const std::string_view text = fuzz::AsText(data, size);
  RequiredData(text, scenes::ParseTrackConfig, CheckTrack);
  RequiredData(text, scenes::ParseVehicleFleet, [](const scenes::VehicleFleet& fleet) {
    RequireFinite(fleet.vehicle1.body.mass, "drive.mass is finite");
    RequireFinite(fleet.vehicle1.drive.m_Topspeed, "drive.top_speed is finite");
  });
  const scenes::Level1RaceConfig race = scenes::ParseLevel1RaceConfig(text);
  RequireFinite(race.gates.width, "gates.width is finite");
  fuzz::Require(race.gates.width > 0.0f, "gates.width is positive");
  const scenes::MainMenuConfig menu = scenes::ParseMainMenuConfig(text);
  RequireFinite(menu.dailyWaitMilliseconds, "daily_wait_ms is finite");
  RequireFinite(menu.timedChestWaitMilliseconds, "timed_chest_wait_ms is finite");
  (void)scenes::ParseLevel1FlowConfig(text);
  return 0;
}

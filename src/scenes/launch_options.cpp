#include "scenes/launch_options.h"

#include "race/game_manager.h"
#include "race/race_director.h"

namespace scenes {
namespace {
LaunchOptions& current() {
  static LaunchOptions options;
  return options;
}

// The race rules as the menu's three rule buttons set them.
void ApplyRules(const std::string& rules) {
  race::checkpointDistance::simpleRace = rules == "race" || rules == "survival";
  race::checkpointDistance::survivalRace = rules == "survival";
}

// The scene mode and the vehicle through the level manager's setters, as the menu's buttons do.
void ApplySceneMode(const std::string& mode) {
  if (mode == "race") race::GameManager::SetModeRace();
  if (mode == "freeride") race::GameManager::SetModeFreeRide();
  if (mode == "tour") race::GameManager::SetModeTour();
}

void ApplyVehicle(int vehicle) {
  if (vehicle == 1) race::GameManager::SetVehicleDodge1();
  if (vehicle == 2) race::GameManager::SetVehicleDodge();
}
}  // namespace

void ApplyLaunchOptions(const LaunchOptions& options) {
  current() = options;
  if (options.rules) ApplyRules(*options.rules);
  if (options.sceneMode) ApplySceneMode(*options.sceneMode);
  if (options.vehicle) ApplyVehicle(*options.vehicle);
}

const LaunchOptions& CurrentLaunchOptions() { return current(); }

}  // namespace scenes

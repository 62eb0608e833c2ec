#pragma once
// The game's own command-line choices: what the menu would have selected, and the automation
// aids (autopilot, race report). The app parses them; the scenes apply them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace scenes {

struct LaunchOptions {
  std::optional<std::string> rules;      // race | checkpoint | survival
  std::optional<std::string> sceneMode;  // race | freeride | tour
  std::optional<int> vehicle;            // 1 | 2
  bool autopilot = false;                // the computer drives the player's vehicle
  std::optional<std::filesystem::path> report;
  std::optional<std::string> storeHost;  // host of the store's app-details page
  uint64_t seed = 1;                     // the run's --seed, repeated in the race report
};

// Sets the menu selection the flags ask for, as the menu's buttons would.
void ApplyLaunchOptions(const LaunchOptions& options);
const LaunchOptions& CurrentLaunchOptions();

}  // namespace scenes

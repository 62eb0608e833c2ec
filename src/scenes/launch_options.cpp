#include "scenes/launch_options.h"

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
}  // namespace

void ApplyLaunchOptions(const LaunchOptions& options) {
  current() = options;
  if (options.rules) ApplyRules(*options.rules);
}

const LaunchOptions& CurrentLaunchOptions() { return current(); }

}  // namespace scenes

#include "scenes/launch_options.h"

namespace scenes {
namespace {
LaunchOptions& current() {
  static LaunchOptions options;
  return options;
}
}  // namespace

void ApplyLaunchOptions(const LaunchOptions& options) { current() = options; }

const LaunchOptions& CurrentLaunchOptions() { return current(); }

}  // namespace scenes

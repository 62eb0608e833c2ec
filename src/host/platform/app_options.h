#pragma once
// How the application was asked to run (the command line, parsed in app/).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace host {

enum class Backend { Auto, Window, Offscreen, Headless };

struct AppOptions {
  Backend backend = Backend::Auto;
  std::string scene = "Main Menu";
  std::optional<double> seconds;           // stop after this much unscaled time
  std::optional<std::filesystem::path> script;
  std::optional<std::string> dataDir;
  uint64_t seed = 1;
  bool ads = true;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::optional<std::filesystem::path> screenshot;
  double screenshotAt = 0.0;               // unscaled seconds
  double clockOffsetSeconds = 0.0;
  std::optional<double> maxFrameSeconds;   // the watchdog's limit on one frame's wall time
  bool frameStats = false;                 // print frame statistics at exit, put them in the report
};

}  // namespace host

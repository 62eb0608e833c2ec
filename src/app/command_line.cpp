/*
 * Turns argv into the host's and the game's start options, or into an exit code that ends the
 * program. Some options are bound straight to fields of out; the others land in locals first.
 * CLI11 runs the checks attached to the options while parsing, then the code tests what those do
 * not cover: the exclusive flags, the resolution, the folder name and the seed. The locals are
 * copied over after these tests, so out is complete only when the result is nullopt.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace app {
namespace {

// "1280x720" -> width and height
bool ParseResolution(const std::string& text, int& width, int& height) {
  // "1280x720" splits at index 4: stoi must use all 4 characters before the x and all 8 - 4 - 1 =
  // 3 after it. In "1280x720p" it stops after 3 of 4, so the text is refused.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    size_t used = 0;
    width = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    height = std::stoi(text.substr(x + 1), &used);
    if (used != text.size() - x - 1) return false;
  } catch (const std::exception&) {
    // stoi throws on a side without digits, as in "x720", and on a number too large for int.
    return false;
  }
  // width and height may already be overwritten when this is false, so a caller must not use them
  // then.
  return width >= 160 && height >= 120 && width <= 8192 && height <= 8192;
}

// A number that is finite and within [low, high]; NaN and infinities fail every range check
// written as comparisons, so they are refused by name first.
CLI::Validator FiniteIn(double low, double high) {
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an older ERANGE
        // would refuse a good number.
        errno = 0;
        const double value = std::strtod(text.c_str(), &end);
        // end stays at the start when nothing was read, and stops short of the terminator on
        // trailing text such as "5s".
        if (end == text.c_str() || *end != '\0') return "not a number: " + text;
        if (!std::isfinite(value) || errno == ERANGE) return "not a finite number: " + text;
        if (value < low || value > high) return fmt::format("{} is outside {} to {}", text, low, high);
        return {};
      },
      fmt::format("FINITE in [{}, {}]", low, high));
}

// A seed: decimal digits only, 0 to 2^64 - 1 (no sign, nothing that would wrap).
bool ParseSeed(const std::string& text, uint64_t& seed) {
  // strtoull would skip leading spaces and wrap "-1" to 2^64 - 1, so nothing but digits may reach
  // it. The largest seed has 20 digits.
  if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  // Twenty digits can still be too large: 99999999999999999999 passes the test above and ends here
  // with ERANGE.
  if (errno == ERANGE || *end != '\0') return false;
  seed = value;
  return true;
}

// Real seconds a run may last at most (a week); the reward clock's shift at most ±300 years.
constexpr double kMaxRunSeconds = 7 * 24 * 3600.0;
constexpr double kMaxClockOffsetSeconds = 300 * 365.25 * 24 * 3600.0;

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out) {
  CLI::App cli{"Dustline: off-road quad bike racing"};
  host::AppOptions& a = out.app;
  scenes::LaunchOptions& g = out.game;

  bool headless = false;
  bool offscreen = false;
  bool noAds = false;
  std::string resolution;
  std::string script, report, screenshot;
  // optional keeps "not given" apart from an empty argument, which is refused below.
  std::optional<std::string> dataDir, seed;
  double seconds = 0;
  std::string rules, sceneMode;
  int vehicle = 0;

  cli.add_option("--scene", a.scene, "Scene to start in (\"Main Menu\" or \"Level1\")");
  cli.add_option("--rules", rules, "Race rules")->check(CLI::IsMember({"race", "checkpoint", "survival"}));
  cli.add_option("--scene-mode", sceneMode, "Scene mode")->check(CLI::IsMember({"race", "freeride", "tour"}));
  cli.add_option("--vehicle", vehicle, "Player vehicle")->check(CLI::Range(1, 2));
  cli.add_flag("--headless", headless, "No window, no rendering, no sound; frames as fast as possible");
  cli.add_flag("--offscreen", offscreen, "Render without a window (screenshots)");
  cli.add_flag("--autopilot", g.autopilot, "The computer drives the player's vehicle");
  cli.add_option("--script", script, "Automation script to run")->check(CLI::ExistingFile);
  cli.add_option("--report", report, "Write a JSON race report to this file");
  cli.add_option("--data-dir", dataDir, "Folder of the progress store");
  cli.add_option("--seed", seed, "Seed of every random choice (0 to 18446744073709551615)");
  cli.add_flag("--no-ads", noAds, "Show no advertisements");
  cli.add_option("--seconds", seconds, "Stop after this many seconds of real time")->check(FiniteIn(1e-3, kMaxRunSeconds));
  cli.add_option("--screenshot", screenshot, "Write a PNG of the frame at --at seconds");
  cli.add_option("--at", a.screenshotAt, "Seconds of real time for --screenshot")->check(FiniteIn(0, kMaxRunSeconds));
  cli.add_flag("--fullscreen", a.fullscreen, "Fill the screen");
  cli.add_option("--resolution", resolution, "Window size, WxH");
  cli.add_option("--clock-offset", a.clockOffsetSeconds, "Shift the reward clock by this many seconds")
      ->check(FiniteIn(-kMaxClockOffsetSeconds, kMaxClockOffsetSeconds));
  cli.add_option("--store-host", g.storeHost, "Host of the store page the rate button opens");
  cli.add_flag("--verbose", out.verbose, "Print the debug lines too (the log file has all but the per-frame ones)");
  double maxFrameSeconds = 0;
  cli.add_option("--max-frame-seconds", maxFrameSeconds, "End with exit code 1 when a frame after the first takes longer")
      ->check(FiniteIn(1e-9, kMaxRunSeconds));
  cli.add_flag("--frame-stats", a.frameStats, "Print frame statistics at exit and put them in the race report");
  cli.set_version_flag("--version", "dustline " DUSTLINE_VERSION, "Print the version and exit");

  // Help and version requests are ParseErrors too in CLI11, so their handlers must come before the
  // general one, or --help would end with 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    std::fprintf(stderr, "usage: dustline [--headless|--offscreen] [--scene NAME] [--script FILE] ... (see --help)\n");
    return 2;
  }
  if (headless && offscreen) {
    std::fprintf(stderr, "usage: --headless and --offscreen exclude each other\n");
    return 2;
  }
  if (!resolution.empty() && !ParseResolution(resolution, a.width, a.height)) {
    std::fprintf(stderr, "usage: --resolution WxH, for example --resolution 1280x720\n");
    return 2;
  }
  out.windowGiven = !resolution.empty() || a.fullscreen;
  if (dataDir && dataDir->empty()) {
    // An empty folder name would silently mean the player's own save.
    std::fprintf(stderr, "usage: --data-dir needs a folder name\n");
    return 2;
  }
  if (seed && !ParseSeed(*seed, a.seed)) {
    std::fprintf(stderr, "usage: --seed takes a whole number from 0 to 18446744073709551615\n");
    return 2;
  }
  a.dataDir = dataDir;
  // The check above has ruled out both flags together, so the order of the tests does not matter.
  // Neither flag gives Auto, the one backend for which main lets the saved window settings apply.
  a.backend = headless ? host::Backend::Headless : offscreen ? host::Backend::Offscreen : host::Backend::Auto;
  a.ads = !noAds;
  // The range checks refuse 0 for --seconds and --max-frame-seconds, so 0 here means not given and
  // leaves the default.
  if (seconds > 0) a.seconds = seconds;
  if (maxFrameSeconds > 0) a.maxFrameSeconds = maxFrameSeconds;
  if (!script.empty()) a.script = script;
  if (!screenshot.empty()) a.screenshot = screenshot;
  if (!report.empty()) g.report = report;
  if (!rules.empty()) g.rules = rules;
  if (!sceneMode.empty()) g.sceneMode = sceneMode;
  if (vehicle) g.vehicle = vehicle;
  // Copied after ParseSeed has run, so the host and the game share one seed, given or default.
  g.seed = a.seed;
  return std::nullopt;
}

}  // namespace app

/*
 * Moves player settings between TOML text and the struct. Loading reads the file whole, parses it,
 * then lays the recognised keys over a default-built struct, so a key that is absent or rejected
 * leaves its default standing. Saving formats the whole struct and swaps it in through a temporary
 * file. The two name functions serve both directions, so a choice is written with the same word
 * the reader compares against.
 */
#include "host/settings/settings_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "host/core/log.h"
#include "host/core/xdg_folder.h"

namespace host {
namespace {

// Reads one key of one table onto its value, keeping the default (with a log line) when the
// file gives something unusable.
class SettingsReader {
 public:
  SettingsReader(const toml::table& root, std::string_view source) : root_(root), source_(source) {}

  // toml++ also gives a double for an integer, so master = 1 reads as 1.0. A master of 1.5 lies
  // outside kVolumeRange: it is logged and the field stays at 1.0.
  void Number(std::string_view table, std::string_view key, float& value, SettingRange range) const {
    const toml::node* node = Find(table, key);
    if (!node) return;
    const std::optional<double> number = node->value<double>();
    if (!number || *number < range.min || *number > range.max) {
      Reject(table, key, fmt::format("is not a number from {} to {}", range.min, range.max));
      return;
    }
    value = static_cast<float>(*number);
  }

  void Integer(std::string_view table, std::string_view key, int& value, int min, int max) const {
    const toml::node* node = Find(table, key);
    if (!node) return;
    const std::optional<int64_t> number = node->value<int64_t>();
    // The range is checked in 64 bits before narrowing, so 4294968576 is rejected and cannot wrap
    // round to a width of 1280.
    if (!number || *number < min || *number > max) {
      Reject(table, key, fmt::format("is not a whole number from {} to {}", min, max));
      return;
    }
    value = static_cast<int>(*number);
  }

  void Flag(std::string_view table, std::string_view key, bool& value) const {
    const toml::node* node = Find(table, key);
    if (!node) return;
    // Strictly true or false: toml++ would read a 1 as true.
    if (const toml::value<bool>* flag = node->as_boolean()) {
      value = flag->get();
    } else {
      Reject(table, key, "is not true or false");
    }
  }

  // Compares the text, case included, with the name of each choice. A node that is not a string
  // leaves the text empty and ends in the same rejection as an unknown word.
  template <typename Enum, size_t N>
  void Choice(std::string_view table, std::string_view key, Enum& value, const Enum (&choices)[N],
              std::string_view (*name)(Enum)) const {
    const toml::node* node = Find(table, key);
    if (!node) return;
    const std::optional<std::string> text = node->value<std::string>();
    for (Enum choice : choices) {
      if (text && *text == name(choice)) {
        value = choice;
        return;
      }
    }
    std::string allowed;
    for (Enum choice : choices) allowed += (allowed.empty() ? "\"" : ", \"") + std::string(name(choice)) + "\"";
    Reject(table, key, "is not one of " + allowed);
  }

 private:
  // A missing table, or a name that holds something other than a table, gives null just as a
  // missing key does. Callers return quietly on null, so leaving a setting out of the file is not
  // logged.
  const toml::node* Find(std::string_view table, std::string_view key) const {
    const toml::table* t = root_[table].as_table();
    return t ? t->get(key) : nullptr;
  }
  void Reject(std::string_view table, std::string_view key, std::string_view why) const {
    LogWarning(fmt::format("settings {}: '{}.{}' {}; using the default", source_, table, key, why));
  }

  // Both members are borrowed, so the table and the source name must outlive the reader;
  // ParseSettings uses it within a single call.
  const toml::table& root_;
  std::string_view source_;
};

void ReadAll(const SettingsReader& r, PlayerSettings& s) {
  r.Number("sound", "master", s.masterVolume, kVolumeRange);
  r.Number("sound", "effects", s.effectsVolume, kVolumeRange);
  r.Number("sound", "engine", s.engineVolume, kVolumeRange);
  r.Number("controls", "steering_sensitivity", s.steeringSensitivity, kSensitivityRange);
  r.Choice("controls", "hand", s.controlsHand, {ControlsHand::Right, ControlsHand::Left}, ControlsHandName);
  r.Number("controls", "size", s.controlsSize, kControlsSizeRange);
  r.Number("controls", "opacity", s.controlsOpacity, kControlsOpacityRange);
  r.Flag("display", "show_frame_rate", s.showFrameRate);
  r.Flag("display", "fullscreen", s.fullscreen);
  r.Integer("display", "window_width", s.windowWidth, kMinWindowWidth, kMaxWindowWidth);
  r.Integer("display", "window_height", s.windowHeight, kMinWindowHeight, kMaxWindowHeight);
  r.Choice("display", "graphics_detail", s.graphicsDetail,
           {GraphicsDetail::Preset, GraphicsDetail::Low, GraphicsDetail::High}, GraphicsDetailName);
}

}  // namespace

std::string_view ControlsHandName(ControlsHand hand) { return hand == ControlsHand::Left ? "left" : "right"; }

std::string_view GraphicsDetailName(GraphicsDetail detail) {
  switch (detail) {
    case GraphicsDetail::Preset: return "preset";
    case GraphicsDetail::Low: return "low";
    case GraphicsDetail::High: return "high";
  }
  return "preset";
}

PlayerSettings ParseSettings(std::string_view tomlText, std::string_view source) {
  PlayerSettings settings;
  // A syntax error throws before ReadAll has run, so the struct returned is still all defaults.
  try {
    const toml::table root = toml::parse(tomlText);
    ReadAll(SettingsReader(root, source), settings);
  } catch (const toml::parse_error& error) {
    LogWarning(fmt::format("settings {} cannot be read ({}); using the defaults", source, error.description()));
  }
  return settings;
}

PlayerSettings LoadSettings(const std::filesystem::path& file) {
  std::error_code error;
  // With the error_code overload a failed lookup does not throw; it counts as missing and gives
  // the defaults.
  if (!std::filesystem::exists(file, error)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogWarning(fmt::format("settings {} cannot be opened; using the defaults", file.string()));
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseSettings(text.str(), file.string());
}

// Tables and keys here must match those in ReadAll, or a saved value is not found again. fmt
// prints bools as true and false, the form Flag demands, and two decimals hold the sensitivity's
// 0.25 steps exactly.
std::string SettingsToToml(const PlayerSettings& s) {
  return fmt::format(
      "# Dustline's settings, written by the game's settings panel.\n\n"
      "[sound]\nmaster = {:.2f}\neffects = {:.2f}\nengine = {:.2f}\n\n"
      "[controls]\nsteering_sensitivity = {:.2f}\nhand = \"{}\"\nsize = {:.2f}\nopacity = {:.2f}\n\n"
      "[display]\nshow_frame_rate = {}\nfullscreen = {}\nwindow_width = {}\nwindow_height = {}\n"
      "graphics_detail = \"{}\"\n",
      s.masterVolume, s.effectsVolume, s.engineVolume, s.steeringSensitivity, ControlsHandName(s.controlsHand),
      s.controlsSize, s.controlsOpacity, s.showFrameRate, s.fullscreen, s.windowWidth, s.windowHeight,
      GraphicsDetailName(s.graphicsDetail));
}

bool SaveSettings(const std::filesystem::path& file, const PlayerSettings& settings) {
  std::error_code error;
  // The error is not tested here: without the folder the stream below cannot open, and the check
  // after the flush reports it.
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << SettingsToToml(settings);
    // Flushing brings buffered write errors out before the check; the end of the scope then closes
    // the stream ahead of the rename.
    out.flush();
    if (!out) {
      LogWarning(fmt::format("settings cannot be written to {}", temporary.string()));
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    LogWarning(fmt::format("settings cannot be saved as {}: {}", file.string(), error.message()));
    // Comes after the log line because remove reuses error and would overwrite the reason.
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

std::filesystem::path DefaultSettingsFile() { return XdgFolder("XDG_CONFIG_HOME", ".config") / "settings.toml"; }

}  // namespace host

#pragma once
// The player's own settings, kept apart from the progress store in
// $XDG_CONFIG_HOME/dustline/settings.toml (default ~/.config/dustline/): sound, controls,
// the frame-rate read-out, the window and the graphics detail. Every value has a default and
// a range; what a file gives outside it falls back to the default.

#include <string>
#include <string_view>

namespace host {

enum class ControlsHand { Right, Left };          ///< right-handed: throttle and brake under the right thumb
enum class GraphicsDetail { Preset, Low, High };  ///< Preset: the game's own quality preset

struct PlayerSettings {
  float masterVolume = 1.0f;        ///< 0..1
  float effectsVolume = 1.0f;       ///< 0..1
  float engineVolume = 1.0f;        ///< 0..1
  float steeringSensitivity = 1.0f; ///< 0.25..3, scales the keyboard's steering ramp
  ControlsHand controlsHand = ControlsHand::Right;
  float controlsSize = 1.0f;        ///< 0.6..1.1, scale of the on-screen controls
  float controlsOpacity = 0.8f;     ///< 0.2..1
  bool showFrameRate = false;
  bool fullscreen = false;          ///< desktop only
  int windowWidth = 1280;           ///< desktop only, 640..7680
  int windowHeight = 720;           ///< desktop only, 360..4320
  GraphicsDetail graphicsDetail = GraphicsDetail::Preset;

  bool operator==(const PlayerSettings&) const = default;
};

// Ranges the reader and the settings panel share.
struct SettingRange {
  float min, max, step;
};
inline constexpr SettingRange kVolumeRange{0.0f, 1.0f, 0.1f};
inline constexpr SettingRange kSensitivityRange{0.25f, 3.0f, 0.25f};
// Larger than 1.1 the steering pair would reach the standings panel above it on a 720-high canvas.
inline constexpr SettingRange kControlsSizeRange{0.6f, 1.1f, 0.1f};
inline constexpr SettingRange kControlsOpacityRange{0.2f, 1.0f, 0.1f};
inline constexpr int kMinWindowWidth = 640, kMaxWindowWidth = 7680;
inline constexpr int kMinWindowHeight = 360, kMaxWindowHeight = 4320;

std::string_view ControlsHandName(ControlsHand hand);      // "right", "left"
std::string_view GraphicsDetailName(GraphicsDetail detail);  // "preset", "low", "high"

}  // namespace host

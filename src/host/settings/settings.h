#pragma once
// The player's settings while the game runs: loaded once at start, changed by the settings
// panel, written back (only when something really changed) and applied at once: the volumes to
// the audio mix, the sensitivity to the steering ramp, the detail to the quality settings, the
// window mode to the window backend, the frame-rate read-out through its hook. The on-screen
// controls read theirs every frame.

#include <filesystem>
#include <functional>

#include "host/core/engine.h"
#include "host/settings/player_settings.h"

namespace host {

class Settings {
 public:
  static const PlayerSettings& Current();
  // Reads the file (logging what it had to fall back on) and applies it; the file is where
  // Change writes to from now on.
  static void Load(const std::filesystem::path& file);
  // Takes the new values: applied at once, saved when they differ from the current ones.
  static void Change(const PlayerSettings& settings);
  // Applies the current values again (after the input and audio state were reset for a run).
  static void Apply();
  static const std::filesystem::path& File();
  // Back to defaults, nothing loaded, nothing written (tests).
  static void Reset();

  // Where the frame-rate read-out is switched on and off; the renderer's overlay registers here.
  static void SetFrameRateHook(std::function<void(bool)> hook);

  // The detail the player chose is held against the game's own preset: when the game applies
  // its preset (a second into the level) the chosen detail is put back.
  static void EnforceGraphicsDetail();
};

// Runs Settings::EnforceGraphicsDetail once per frame.
class SettingsModule final : public EngineModule {
 public:
  void BeginFrame() override { Settings::EnforceGraphicsDetail(); }
};

}  // namespace host

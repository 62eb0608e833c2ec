/*
 * Holds the running settings in one function-local state and pushes them to the audio mix, the
 * steering input, the frame-rate hook and the quality settings. Load, Change and Apply all go
 * through ApplyValues, while Reset only restores the stored values and forgets the file.
 */
#include "host/settings/settings.h"

#include "host/audio/audio_mix.h"
#include "host/input/virtual_input.h"
#include "host/render/quality_settings.h"
#include "host/settings/settings_file.h"

namespace host {
namespace {

struct SettingsState {
  PlayerSettings current;
  std::filesystem::path file;
  std::function<void(bool)> frameRateHook;
};

SettingsState& state() {
  static SettingsState instance;
  return instance;
}

struct DetailLevel {
  int level;
  int antiAliasing;
};

// Preset must be filtered out by the caller, since anything but High maps to level 0 without
// anti-aliasing.
DetailLevel LevelFor(GraphicsDetail detail) { return detail == GraphicsDetail::High ? DetailLevel{2, 4} : DetailLevel{0, 0}; }

void ApplyValues(const PlayerSettings& s) {
  AudioMix::SetMaster(s.masterVolume);
  AudioMix::SetBus(AudioBus::Effects, s.effectsVolume);
  AudioMix::SetBus(AudioBus::Engine, s.engineVolume);
  VirtualInput::SetSteeringSensitivity(s.steeringSensitivity);
  if (state().frameRateHook) state().frameRateHook(s.showFrameRate);
  Settings::EnforceGraphicsDetail();
}

}  // namespace

const PlayerSettings& Settings::Current() { return state().current; }
const std::filesystem::path& Settings::File() { return state().file; }

void Settings::Load(const std::filesystem::path& file) {
  state().file = file;
  state().current = LoadSettings(file);
  ApplyValues(state().current);
}

void Settings::Change(const PlayerSettings& settings) {
  if (settings == state().current) return;
  // Stored before applying, because EnforceGraphicsDetail reads the detail from the state and not
  // from the argument.
  state().current = settings;
  ApplyValues(settings);
  if (!state().file.empty()) SaveSettings(state().file, settings);
}

void Settings::Apply() { ApplyValues(state().current); }

void Settings::Reset() {
  state().current = PlayerSettings{};
  state().file.clear();
}

// Calls the new hook straight away, so it gets the current value whether it is registered before
// or after Load. An empty function removes the hook.
void Settings::SetFrameRateHook(std::function<void(bool)> hook) {
  state().frameRateHook = std::move(hook);
  if (state().frameRateHook) state().frameRateHook(state().current.showFrameRate);
}

void Settings::EnforceGraphicsDetail() {
  const GraphicsDetail detail = state().current.graphicsDetail;
  if (detail == GraphicsDetail::Preset) return;
  const DetailLevel wanted = LevelFor(detail);
  // Comparing first keeps the per-frame call from setting a level that already holds.
  if (QualitySettings::GetQualityLevel() != wanted.level) QualitySettings::SetQualityLevel(wanted.level, true);
  if (QualitySettings::antiAliasing() != wanted.antiAliasing) QualitySettings::SetAntiAliasing(wanted.antiAliasing);
}

}  // namespace host

/*
 * Holds the one mix of the whole program, with volumes clamped to 0 to 1 when set. Silencing is a
 * separate flag, so it leaves them untouched.
 */
#include "host/audio/audio_mix.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

struct MixState {
  float master = 1;
  // Indexed by the AudioBus value, so a new bus needs another element here, set to 1.
  std::array<float, 2> buses{1, 1};
  bool silenced = false;
};

MixState& state() {
  static MixState instance;
  return instance;
}

}  // namespace

float AudioMix::Master() { return state().master; }
void AudioMix::SetMaster(float volume) { state().master = std::clamp(volume, 0.0f, 1.0f); }
float AudioMix::Bus(AudioBus bus) { return state().buses[static_cast<size_t>(bus)]; }
void AudioMix::SetBus(AudioBus bus, float volume) { state().buses[static_cast<size_t>(bus)] = std::clamp(volume, 0.0f, 1.0f); }
void AudioMix::SetSilenced(bool silenced) { state().silenced = silenced; }
bool AudioMix::Silenced() { return state().silenced; }
void AudioMix::Reset() { state() = MixState{}; }

}  // namespace host

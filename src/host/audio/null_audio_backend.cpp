/*
 * Simulates playback by the clock: a voice is a start time and its parameters, and Over works out
 * on demand whether it has ended. Nothing removes a voice when it finishes, so queries check Over
 * as well as the map.
 */
#include "host/audio/null_audio_backend.h"

#include <algorithm>

#include "host/audio/audio_clip.h"
#include "host/core/time.h"

namespace host {

bool NullAudioBackend::Over(const Voice& voice) const {
  if (voice.params.loop) return false;
  // A 2 s clip at pitch 2 lasts 1 s. The floor of 0.01 avoids dividing by zero or a negative
  // pitch.
  const double duration = voice.clip->length() / std::max(voice.params.pitch, 0.01f);
  return Time::UnscaledTime() - voice.startedAt >= duration;
}

VoiceId NullAudioBackend::Play(const AudioClip& clip, const VoiceParams& params) {
  // Purges finished voices so the map does not grow with every play.
  std::erase_if(voices_, [this](const auto& entry) { return Over(entry.second); });
  const VoiceId id = nextId_++;
  voices_.emplace(id, Voice{&clip, params, Time::UnscaledTime()});
  ++plays_[clip.name()];
  ++totalPlays_;
  return id;
}

void NullAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !Over(it->second);
}

void NullAudioBackend::StopAll() { voices_.clear(); }

int NullAudioBackend::PlayCount(std::string_view clipName) const {
  auto it = plays_.find(clipName);
  return it == plays_.end() ? 0 : it->second;
}

// The pointer leads into the voice map, so use it before a later Play, Stop or StopAll can erase
// the entry.
const VoiceParams* NullAudioBackend::Params(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() || Over(it->second) ? nullptr : &it->second.params;
}

}  // namespace host

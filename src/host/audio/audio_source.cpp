#include "host/audio/audio_source.h"

#include <algorithm>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_mix.h"
#include "host/audio/audio_system.h"

namespace host {
namespace {

bool SameParams(const VoiceParams& a, const VoiceParams& b) {
  return a.volume == b.volume && a.pitch == b.pitch && a.loop == b.loop && a.mute == b.mute;
}

}  // namespace

VoiceParams AudioSource::MainParams() const {
  return {std::clamp(volume, 0.0f, 1.0f) * AudioMix::Gain(bus), pitch, loop, mute};
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  AudioBackend& backend = AudioSystem::Backend();
  // A source has one main voice, so playing again restarts it instead of layering a second sound.
  if (mainVoice_) backend.Stop(mainVoice_);
  pushed_ = MainParams();
  mainVoice_ = backend.Play(*clip, pushed_);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  VoiceParams params = MainParams();
  params.loop = false;
  // A scale above 1 can lift a quiet source but not past full volume: 0.5 * 3 = 1.5 becomes 1.
  params.volume = std::clamp(params.volume * volumeScale, 0.0f, 1.0f);
  // The oldest of a handful of overlapping one-shots is forgotten (it still plays to its end).
  const int slot = nextOneShot_;
  // Slots are reused in a circle, so the next one holds the oldest id.
  nextOneShot_ = (nextOneShot_ + 1) % kMaxOneShots;
  oneShots_[slot] = AudioSystem::Backend().Play(*oneShot, params);
  oneShotScales_[slot] = volumeScale;
  ++oneShotsPlayed_;
  lastOneShot_ = oneShot;
}

void AudioSource::Stop() {
  AudioBackend& backend = AudioSystem::Backend();
  if (mainVoice_) backend.Stop(mainVoice_);
  mainVoice_ = 0;
  for (VoiceId& voice : oneShots_) {
    if (voice) backend.Stop(voice);
    voice = 0;
  }
}

bool AudioSource::isPlaying() const {
  const AudioBackend& backend = AudioSystem::Backend();
  if (mainVoice_ && backend.IsPlaying(mainVoice_)) return true;
  return std::any_of(std::begin(oneShots_), std::end(oneShots_),
                     [&](VoiceId voice) { return voice && backend.IsPlaying(voice); });
}

void AudioSource::PushParams() {
  const VoiceParams params = MainParams();
  // Saves backend calls in frames where nothing changed; exact comparison is enough, as equal
  // inputs give equal results.
  if (SameParams(params, pushed_)) return;
  pushed_ = params;
  AudioBackend& backend = AudioSystem::Backend();
  if (mainVoice_) backend.Update(mainVoice_, params);
  for (int i = 0; i < kMaxOneShots; ++i) {
    if (!oneShots_[i]) continue;
    VoiceParams shot = params;
    shot.loop = false;
    // The scale remembered for the slot is applied again, or the first update would reset the shot
    // to the source's plain volume.
    shot.volume = std::clamp(params.volume * oneShotScales_[i], 0.0f, 1.0f);
    backend.Update(oneShots_[i], shot);
  }
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Update() { PushParams(); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

/*
 * Owns the one audio backend of the process and swaps it. Open tries the mixer and falls back to
 * silence, and opening, closing and replacing all go through SetBackend, so Backend() has an
 * object to return even before Open.
 */
#include "host/audio/audio_system.h"

#include "host/audio/audio_source.h"
#include "host/audio/mixer_audio_backend.h"
#include "host/audio/null_audio_backend.h"
#include "host/core/log.h"
#include "host/core/scene.h"

namespace host {
namespace {

std::unique_ptr<AudioBackend>& current() {
  static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  return backend;
}

}  // namespace

AudioBackend& AudioSystem::Backend() { return *current(); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (current()) current()->StopAll();
  // Null becomes a new null backend rather than an empty slot, since Backend() dereferences
  // without a check. The old backend is destroyed here.
  current() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

NullAudioBackend* AudioSystem::Null() { return dynamic_cast<NullAudioBackend*>(current().get()); }

void AudioSystem::Open(bool silent) {
  if (!silent) {
    if (auto mixer = MixerAudioBackend::Open()) {
      SetBackend(std::move(mixer));
      return;
    }
    LogWarning("Audio: no device could be opened; running silent");
  }
  SetBackend(nullptr);
}

void AudioSystem::Close() { SetBackend(nullptr); }

std::vector<AudioSource*> FindAllAudioSources(const Scene& scene) { return scene.FindComponents<AudioSource>(false); }

}  // namespace host

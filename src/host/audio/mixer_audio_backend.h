#pragma once
// Sound through SDL2_mixer: one mixer channel per voice. The device is opened as mono 16-bit
// 44.1 kHz with no format changes allowed, so clips play straight from their own memory.
// Pitched loops (the engine) are resampled on the audio thread by a channel effect.

#include <memory>

#include "host/audio/audio_backend.h"

namespace host {

class MixerAudioBackend final : public AudioBackend {
 public:
  // Loads the mixer library (mixer_library.h) and opens the device; without a sound card it
  // falls back to SDL's dummy driver. Null when the library is missing or neither device works.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;

  const char* Name() const override { return "sdl2_mixer"; }
  VoiceId Play(const AudioClip& clip, const VoiceParams& params) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void StopAll() override;

  static constexpr int kChannels = 32;

 private:
  MixerAudioBackend();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace host

#pragma once
// Where sources' sounds go: the SDL2_mixer device, or nothing at all (headless runs and tests).
// A voice is one playing sound; its id stays unique for the run, so a stale id reads as stopped.

#include <cstdint>

namespace host {

class AudioClip;

using VoiceId = uint64_t;  // 0 is never a voice

struct VoiceParams {
  float volume = 1;  ///< 0..1
  float pitch = 1;   ///< playback rate, 1 = as recorded
  bool loop = false;
  bool mute = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  virtual VoiceId Play(const AudioClip& clip, const VoiceParams& params) = 0;  // 0 when it can't
  virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void StopAll() = 0;
};

}  // namespace host

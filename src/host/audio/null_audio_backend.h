#pragma once
// Plays nothing but keeps the state a device would: a voice plays for its clip's length (on
// unscaled time, shortened by pitch), loops until stopped, and every play is counted by clip.

#include <map>
#include <string>
#include <string_view>

#include "host/audio/audio_backend.h"

namespace host {

class NullAudioBackend final : public AudioBackend {
 public:
  const char* Name() const override { return "null"; }
  VoiceId Play(const AudioClip& clip, const VoiceParams& params) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void StopAll() override;

  int PlayCount(std::string_view clipName) const;  ///< plays of a clip since start
  int totalPlays() const { return totalPlays_; }
  const VoiceParams* Params(VoiceId voice) const;   ///< null once the voice is over

 private:
  struct Voice {
    const AudioClip* clip;
    VoiceParams params;
    double startedAt;
  };
  bool Over(const Voice& voice) const;

  std::map<VoiceId, Voice> voices_;
  std::map<std::string, int, std::less<>> plays_;
  int totalPlays_ = 0;
  VoiceId nextId_ = 1;
};

}  // namespace host

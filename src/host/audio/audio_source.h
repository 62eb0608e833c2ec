#pragma once
// A sound emitter on a scene object. The main clip plays with Play() (or by itself when the
// object becomes active, with playOnAwake); PlayOneShot() overlaps extra sounds on top of it.
// Mute, volume and pitch apply to everything the source plays, at once; the player's master
// and bus volumes (AudioMix) scale the volume on its way to the backend.

#include "host/audio/audio_backend.h"
#include "host/audio/audio_mix.h"
#include "host/core/component.h"

namespace host {

class AudioClip;

class AudioSource final : public Component {
  DL_COMPONENT(AudioSource)
 public:
  const AudioClip* clip = nullptr;  ///< the main clip
  float volume = 1;                 ///< 0..1
  float pitch = 1;                  ///< playback rate; the engine sound follows the revs with it
  bool loop = false;
  bool playOnAwake = true;          ///< play the main clip whenever the object becomes active
  bool mute = false;
  AudioBus bus = AudioBus::Effects;  ///< which of the player's volume controls scales it

  void Play();   // (re)starts the main clip
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
  void Stop();   // stops the main clip and the one-shots
  bool isPlaying() const;  ///< the main clip or a one-shot is sounding

  VoiceId mainVoice() const { return mainVoice_; }  ///< the main clip's voice, 0 before Play
  int oneShotsPlayed() const { return oneShotsPlayed_; }
  const AudioClip* lastOneShot() const { return lastOneShot_; }

  void OnEnable() override;
  void Update() override;   // hands volume, pitch and mute changes to the backend
  void OnDisable() override;
  void OnDestroy() override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("clip", self.clip);
    visit("volume", self.volume);
    visit("pitch", self.pitch);
    visit("loop", self.loop);
    visit("playOnAwake", self.playOnAwake);
    visit("mute", self.mute);
    visit("bus", static_cast<int>(self.bus));
    visit("isPlaying", self.isPlaying());
    visit("oneShotsPlayed", self.oneShotsPlayed_);
  }

 private:
  VoiceParams MainParams() const;
  void PushParams();

  VoiceId mainVoice_ = 0;
  static constexpr int kMaxOneShots = 8;
  VoiceId oneShots_[kMaxOneShots] = {};
  float oneShotScales_[kMaxOneShots] = {};
  int nextOneShot_ = 0;
  int oneShotsPlayed_ = 0;
  const AudioClip* lastOneShot_ = nullptr;
  VoiceParams pushed_;
};

}  // namespace host

#pragma once
// A bike's engine note: keeps the engine loop of the object's audio source running and sets its
// pitch from the drive model's revs (and a touch of throttle) and its volume from the throttle
// and the distance to the camera. The player's master and engine volumes, the pause mute and
// the silence behind a full-screen ad act on the source as on every other sound.
// Put it on the object before its source: the source then hands on this frame's values.

#include "host/audio/audio_source.h"
#include "host/core/component.h"
#include "host/render/camera.h"
#include "vehicle/car_controller.h"

namespace presentation {

class EngineSound final : public host::Component {
  DL_COMPONENT(EngineSound)
 public:
  float idlePitch = 1.0f;          ///< pitch at no revs (the clip is recorded at idle)
  float topPitch = 2.4f;           ///< pitch at full revs
  float throttlePitch = 0.12f;     ///< added with the throttle wide open: the note lifts on the gas
  float closedThrottleVolume = 0.4f;  ///< volume coasting, relative to full throttle
  float fullVolumeDistance = 6.0f;    ///< metres from the camera within which it is at full volume
  float silentDistance = 80.0f;       ///< metres from the camera beyond which it is not heard
  host::Ref<vehicle::CarController> car;
  host::Ref<host::AudioSource> source;

  float pitch() const { return pitch_; }    ///< what the source was last given
  float volume() const { return volume_; }

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("idlePitch", self.idlePitch);
    visit("topPitch", self.topPitch);
    visit("throttlePitch", self.throttlePitch);
    visit("closedThrottleVolume", self.closedThrottleVolume);
    visit("fullVolumeDistance", self.fullVolumeDistance);
    visit("silentDistance", self.silentDistance);
    visit("car", self.car);
    visit("source", self.source);
    visit("pitch", self.pitch_);
    visit("volume", self.volume_);
    visit("distance", self.distance_);
  }

 private:
  float DistanceFade();
  bool Heard() const;
  void KeepPlaying();

  host::Ref<host::Camera> listener_;
  float pitch_ = 1.0f;
  float volume_ = 0.0f;
  float distance_ = 0.0f;
};

}  // namespace presentation

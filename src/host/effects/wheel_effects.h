#pragma once
// Skid smoke and skid sound of one wheel. Sits on the wheel collider's scene object; the smoke
// emitter is shared by the vehicle's four wheels.

#include "host/core/component.h"
#include "host/core/object.h"

namespace host {

class ParticleSystem;
class AudioSource;

class WheelEffects final : public Component {
  DL_COMPONENT(WheelEffects)
 public:
  // Smoke at the tyre's contact patch (start size 3) while the wheel skids.
  void EmitTyreSmoke();
  // Skid over: the emitter moves to the wheel's lowest point and emits one particle of size 0.
  void EndSkidTrail();
  void PlayAudio();   // starts the skid sound and sets `playingAudio`
  void StopAudio();   // stops it and clears the flag
  bool PlayingAudio() const { return playingAudio_; }
  bool skidding() const { return skidding_; }

  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("wheelRadius", self.wheelRadius);
    visit("skidParticles", self.skidParticles);
    visit("skidAudio", self.skidAudio);
    visit("playingAudio", self.playingAudio_);
    visit("skidding", self.skidding_);
    visit("smokeEmitted", self.smokeEmitted);
  }

  float wheelRadius = 0.35f;          ///< metres; used when no wheel collider sits on this object
  Ref<ParticleSystem> skidParticles;  ///< the vehicle's shared smoke emitter (may be unset)
  Ref<AudioSource> skidAudio;         ///< the skid sound on this wheel (may be unset)

  // Counters kept for tests and dumps.
  int smokeEmitted = 0;

 private:
  void EmitAt(float depthBelowCentre, float startSize);
  float Radius() const;  // the wheel collider's radius on this object, else wheelRadius
  bool playingAudio_ = false;
  bool skidding_ = false;
};

}  // namespace host

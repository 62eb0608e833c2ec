/*
 * Drives a wheel's tyre smoke and skid sound. EmitTyreSmoke marks the wheel as skidding, and
 * EndSkidTrail acts once per skid by clearing that mark. Smoke and audio are independent, and
 * their flags change even when the emitter or source is absent.
 */
#include "host/services/wheel_effects.h"

#include "host/audio/audio_source.h"
#include "host/core/scene_object.h"
#include "host/render/particle_system.h"

namespace host {

void WheelEffects::EmitAt(float depthBelowCentre, float startSize) {
  ParticleSystem* smoke = skidParticles.Get();
  if (!smoke) return;
  // The emitter is shared by the vehicle's wheels: it hops to whichever wheel emits.
  smoke->transform().SetPosition(transform().position() - transform().up() * depthBelowCentre);
  // Set before Emit so that this particle is the one meant to take it; EndSkidTrail passes 0 to
  // close the trail with a particle of no size.
  smoke->startSize = startSize;
  smoke->Emit(1);
  ++smokeEmitted;
}

void WheelEffects::EmitTyreSmoke() {
  EmitAt(wheelRadius, 3.0f);
  skidding_ = true;
}

void WheelEffects::EndSkidTrail() {
  if (!skidding_) return;
  skidding_ = false;
  EmitAt(wheelRadius, 0.0f);
}

void WheelEffects::PlayAudio() {
  if (AudioSource* source = skidAudio.Get()) source->Play();
  playingAudio_ = true;
}

void WheelEffects::StopAudio() {
  if (AudioSource* source = skidAudio.Get()) source->Stop();
  playingAudio_ = false;
}

void WheelEffects::Describe(FieldSink& out) const {
  out.Field("wheelRadius", wheelRadius);
  out.Field("skidParticles", skidParticles);
  out.Field("skidAudio", skidAudio);
  out.Field("playingAudio", playingAudio_);
  out.Field("skidding", skidding_);
  out.Field("smokeEmitted", smokeEmitted);
}

}  // namespace host

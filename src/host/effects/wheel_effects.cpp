#include "host/effects/wheel_effects.h"

#include "host/audio/audio_source.h"
#include "host/core/scene_object.h"
#include "host/physics/wheel_collider.h"
#include "host/render/particle_system.h"

namespace host {

void WheelEffects::EmitAt(float depthBelowCentre, float startSize) {
  ParticleSystem* smoke = skidParticles.Get();
  if (!smoke) return;
  // The emitter is shared by the vehicle's wheels: it hops to whichever wheel emits.
  smoke->transform().SetPosition(transform().position() - transform().up() * depthBelowCentre);
  smoke->startSize = startSize;
  smoke->Emit(1);
  ++smokeEmitted;
}

float WheelEffects::Radius() const {
  const WheelCollider* wheel = gameObject().GetComponent<WheelCollider>();
  return wheel ? wheel->radius : wheelRadius;
}

// Smoke rises from a quarter metre above the contact patch while the tyre slides.
void WheelEffects::EmitTyreSmoke() {
  EmitAt(Radius() - 0.25f, 3.0f);
  skidding_ = true;
}

// The closing size-0 particle marks the end of a skid at the tyre's lowest point. Wheels that
// were not skidding emit nothing: an invisible particle from every wheel on every physics step
// would only fill the particle pool.
void WheelEffects::EndSkidTrail() {
  if (!skidding_) return;
  skidding_ = false;
  EmitAt(Radius(), 0.0f);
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
  DescribeFields(*this, out);
}

}  // namespace host

#include "presentation/engine_sound.h"

#include "host/audio/audio_mix.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/math/math.h"

namespace presentation {

namespace math = host::math;

void EngineSound::OnEnable() { KeepPlaying(); }

void EngineSound::Start() { KeepPlaying(); }

// The level switches every source's play-on-awake off at its start, so the engine starts its
// own loop, and starts it again when the bike comes back after being switched off.
void EngineSound::KeepPlaying() {
  host::AudioSource* audio = source.Get();
  if (!audio || !audio->isActiveAndEnabled() || audio->isPlaying()) return;
  audio->loop = true;
  audio->Play();
}

// Nothing reaches the speakers while the source is muted (pause, slow motion) or the engine
// gain is nil (the player's volumes, an ad): the camera search and the distance are skipped.
bool EngineSound::Heard() const {
  const host::AudioSource* audio = source.Get();
  return audio && !audio->mute && host::AudioMix::Gain(host::AudioBus::Engine) > 0.0f;
}

float EngineSound::DistanceFade() {
  if (!listener_ || !listener_->isActiveAndEnabled()) listener_ = host::Camera::main();
  if (!listener_) return 1.0f;
  distance_ = math::Distance(transform().position(), listener_->transform().position());
  return 1.0f - math::InverseLerp(fullVolumeDistance, silentDistance, distance_);
}

void EngineSound::Update() {
  const vehicle::CarController* drive = car.Get();
  host::AudioSource* audio = source.Get();
  if (!drive || !audio) return;
  const float throttle = math::Clamp01(drive->AccelInput());
  pitch_ = math::LerpUnclamped(idlePitch, topPitch, math::Clamp01(drive->Revs())) + throttlePitch * throttle;
  audio->pitch = pitch_;
  if (!Heard()) return;
  volume_ = math::Lerp(closedThrottleVolume, 1.0f, throttle) * DistanceFade();
  audio->volume = volume_;
}

void EngineSound::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation

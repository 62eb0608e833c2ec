#include "host/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "host/core/frame_output.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/core/transform.h"

namespace host {
namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
  // Calling this while playing changes nothing; a restart needs Stop first.
  if (playing_) return;
  playing_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  if (burstCount > 0) Emit(burstCount);
}

// Ends emission only; living particles go on until their lifetime is over.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
  particles_.clear();
  runs_.Clear();
  deadFront_ = 0;
  agesInRuns_ = false;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::SeedOnFirstDraw() {
  if (seeded_) return;
  random_.seed(randomSeed);
  seeded_ = true;
}

float ParticleSystem::Random01() {
  SeedOnFirstDraw();
  if (skippedDraws_ > 0) {
    random_.discard(skippedDraws_);
    skippedDraws_ = 0;
  }
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

void ParticleSystem::EmitOne() {
  if (particleCount() >= maxParticles) return;
  Particle p;
  p.lifetime = std::max(startLifetime, 1e-4f);
  p.startSize = startSize;
  p.startColor = startColor;
  // Where a particle starts and where it heads only matter to a drawn picture (as where it flies,
  // see Simulate). Undrawn, its draws are only counted: a float draw takes one number from the
  // engine, so a later drawn particle skips as many and gets what it would have got.
  if (FrameOutput::drawn()) {
    const float coneDraw = Random01(), turnDraw = Random01(), radiusDraw = Random01(), angleDraw = Random01();
    Aim(p, coneDraw, turnDraw, radiusDraw, angleDraw);
  } else {
    SeedOnFirstDraw();
    skippedDraws_ += kDrawsPerParticle;
  }
  particles_.push_back(p);
  if (agesInRuns_) runs_.Append(p.age, p.lifetime);
}

void ParticleSystem::Aim(Particle& p, float coneDraw, float turnDraw, float radiusDraw, float angleDraw) const {
  // A direction inside the cone around local +z, uniform over the cap's solid angle.
  const float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * math::kDeg2Rad);
  const float cosTheta = 1.0f - coneDraw * (1.0f - cosMax);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = turnDraw * 2.0f * math::kPi;
  const Vec3 localDir(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
  const float r = shapeRadius * std::sqrt(radiusDraw);
  const float a = angleDraw * 2.0f * math::kPi;
  const Vec3 localPos(r * std::cos(a), r * std::sin(a), 0.0f);
  if (simulationSpace == SimulationSpace::World) {
    const Transform& t = transform();
    p.position = t.TransformPoint(localPos);
    p.velocity = t.TransformDirection(localDir) * startSpeed;
  } else {
    p.position = localPos;
    p.velocity = localDir * startSpeed;
  }
}

void ParticleSystem::RunEmission(float seconds) {
  while (playing_ && seconds > 0.0f) {
    // Emit up to the end of the current cycle, then start the next one or stop.
    const float step = std::min(seconds, std::max(duration - time_, 0.0f));
    // At a rate of 10, a step of 0.25 owes 2.5: two are emitted and 0.5 is carried, so the next
    // equal step emits three. Without the carry, low rates at short steps would emit nothing.
    const float owed = emissionRate * step + emitCarry_;
    const int whole = static_cast<int>(owed);
    emitCarry_ = owed - static_cast<float>(whole);
    Emit(whole);
    time_ += step;
    seconds -= step;
    // The tolerance lets a cycle end despite rounding in the summed steps. A looping system with
    // duration 1 given 2.5 seconds passes two cycle ends, with a burst at each, and stops at time
    // 0.5.
    if (time_ < duration - 1e-6f) break;
    if (!looping) {
      playing_ = false;
      break;
    }
    time_ = 0.0f;
    if (burstCount > 0) Emit(burstCount);
    if (duration <= 0.0f) break;  // a zero-length cycle would never advance
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds < 0.0f) return;
  if (FrameOutput::drawn()) {
    SettleAges();
    for (Particle& p : particles_) p.age += seconds;
    Move(seconds);
    EraseDead();
  } else {
    // Where a particle flies only matters to a drawn picture; its age decides when it dies.
    AgeInRuns(seconds);
  }
  RunEmission(seconds);
}

void ParticleSystem::AgeInRuns(float seconds) {
  if (!agesInRuns_) GroupAgesIntoRuns();
  const ParticleAgeRuns::Deaths deaths = runs_.Age(seconds);
  deadFront_ += deaths.particles;
  if (deaths.behindLiving) {
    // Only when the lifetime changed between emissions: a longer-lived run ahead of a shorter one.
    SettleAges();
    EraseDead();
    return;
  }
  // Dropped once they are as many as the living, so each particle is moved about once.
  if (deadFront_ >= 64 && deadFront_ * 2 >= particles_.size()) DropDeadFront();
}

void ParticleSystem::GroupAgesIntoRuns() {
  DropDeadFront();
  runs_.Clear();
  for (const Particle& p : particles_) runs_.Append(p.age, p.lifetime);
  agesInRuns_ = true;
}

void ParticleSystem::SettleAges() const {
  if (!agesInRuns_) return;
  auto p = particles_.begin() + static_cast<std::ptrdiff_t>(deadFront_);
  runs_.ForEachRun([&p](float age, int count) {
    for (int i = 0; i < count; ++i, ++p) p->age = age;
  });
  DropDeadFront();
  runs_.Clear();
  agesInRuns_ = false;
}

void ParticleSystem::EraseDead() {
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::DropDeadFront() const {
  particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(deadFront_));
  deadFront_ = 0;
}

void ParticleSystem::Move(float seconds) {
  const Vec3 gravity(0, -kGravity * gravityModifier, 0);
  // Exponential decay makes the drag independent of step length: two half steps multiply to the
  // same factor as one whole step.
  const float dragFactor = std::exp(-drag * seconds);
  for (Particle& p : particles_) {
    p.velocity = (p.velocity + gravity * seconds) * dragFactor;
    p.position += p.velocity * seconds;
  }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (playing_ || particleCount() > 0) return true;
  if (!withChildren) return false;
  for (const ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>()) {
    if (child != this && child->IsAlive(false)) return true;
  }
  return false;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  // Linear in age: an end scale of 3 gives twice the start size at half the lifetime.
  return p.startSize * (1.0f + (endSizeScale - 1.0f) * t);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
  glm::vec4 c = p.startColor;
  if (fadeOut) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // A quick fade in avoids popping, the long fade out lets smoke thin away.
    c.a *= std::min(t * 10.0f, 1.0f) * (1.0f - t);
  }
  return c;
}

// Local particles go through the current transform, so they follow the object, while world ones
// stay where they were emitted.
Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

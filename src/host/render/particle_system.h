#pragma once
// Camera-facing particles: smoke, dust, sparks. A system emits at `emissionRate` per second of
// scaled game time while playing, plus whatever Emit(n) asks for; each particle flies from the
// emitter at `startSpeed` inside a cone around the object's forward axis, ages on scaled time
// and disappears after `startLifetime`. A one-shot system (looping false) stops emitting after
// `duration` seconds; IsAlive() then stays true until its last particle has died.

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec4.hpp>

#include "host/core/component.h"
#include "host/render/particle_age_runs.h"

namespace host {

enum class SimulationSpace { Local, World };

struct Particle {
  Vec3 position{0, 0, 0};  ///< in the system's simulation space
  Vec3 velocity{0, 0, 0};  ///< metres per second
  float age = 0.0f;        ///< seconds
  float lifetime = 1.0f;
  float startSize = 1.0f;
  glm::vec4 startColor{1, 1, 1, 1};
};

class ParticleSystem final : public Component {
  DL_COMPONENT(ParticleSystem)
 public:
  float duration = 5.0f;           ///< seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;      ///< seconds
  float startSpeed = 5.0f;         ///< metres per second
  float startSize = 1.0f;          ///< metres, the billboard's width
  glm::vec4 startColor{1, 1, 1, 1};
  float endSizeScale = 1.0f;       ///< size at the end of life, as a multiple of the start size
  bool fadeOut = true;             ///< alpha falls to 0 over the particle's life
  float gravityModifier = 0.0f;    ///< multiple of gravity (9.81 m/s² down)
  float drag = 0.0f;               ///< per second, slows particles (smoke drifts to a halt)
  float emissionRate = 10.0f;      ///< particles per second while playing
  int burstCount = 0;              ///< particles emitted at the start of every cycle
  float coneAngle = 25.0f;         ///< degrees, half angle of the emission cone around forward
  float shapeRadius = 0.0f;        ///< metres, particles start anywhere on a disc this wide
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::World;
  uint32_t randomSeed = 1;

  void Play();
  void Stop();   ///< stops emitting; live particles play out
  void Clear();  ///< removes the live particles
  void Emit(int count);
  // Moves the simulation on by `seconds`; Update() does this with the scaled frame time.
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size() - deadFront_); }
  float time() const { return time_; }
  // Has live particles or will emit more; withChildren also counts the particle systems on the
  // object's active descendants.
  bool IsAlive(bool withChildren = true) const;

  const std::vector<Particle>& particles() const {
    SettleAges();
    return particles_;
  }
  // Current size and colour of a particle, after its ageing.
  float SizeOf(const Particle& p) const;
  glm::vec4 ColorOf(const Particle& p) const;
  Vec3 WorldPosition(const Particle& p) const;

  void Start() override;
  void Update() override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("isPlaying", self.playing_);
    visit("isAlive", self.IsAlive(true));
    visit("particleCount", self.particleCount());
    visit("looping", self.looping);
    visit("duration", self.duration);
    visit("startLifetime", self.startLifetime);
    visit("startSpeed", self.startSpeed);
    visit("startSize", self.startSize);
    visit("emissionRate", self.emissionRate);
  }

 private:
  static constexpr unsigned long long kDrawsPerParticle = 4;  // cone, turn, radius, angle
  void EmitOne();
  void SeedOnFirstDraw();  // with the seed set when the first particle is made
  // Start position and velocity from the emission draws.
  void Aim(Particle& p, float coneDraw, float turnDraw, float radiusDraw, float angleDraw) const;
  void RunEmission(float seconds);
  void Move(float seconds);  // flight of the live particles
  float Random01();

  // While no frame is drawn, ages are kept per run (particle_age_runs.h). The particles at the
  // front whose runs died are only counted off (deadFront_); the particles get their ages back
  // and the dead ones go when someone looks (particles(), a drawn frame).
  void AgeInRuns(float seconds);
  void GroupAgesIntoRuns();
  void SettleAges() const;
  void EraseDead();  // every particle at or past its lifetime
  void DropDeadFront() const;

  mutable std::vector<Particle> particles_;
  mutable ParticleAgeRuns runs_;
  mutable size_t deadFront_ = 0;  // particles at the front that have died, still stored
  mutable bool agesInRuns_ = false;
  bool playing_ = false;
  bool seeded_ = false;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;  // fraction of a particle owed by the rate
  std::mt19937 random_;
  unsigned long long skippedDraws_ = 0;  // draws owed by undrawn particles, taken before the next
};

}  // namespace host

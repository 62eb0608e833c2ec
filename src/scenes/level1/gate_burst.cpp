#include "scenes/level1/gate_burst.h"

#include <array>
#include <string>

#include <glm/vec4.hpp>

#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/physics/collider.h"
#include "host/render/particle_system.h"
#include "presentation/particles_auto_destruct.h"

namespace scenes {
namespace {

using host::Vec3;
namespace math = host::math;

// Everything is thrown out at once: a one-shot cycle just long enough to count as one.
constexpr float kCycle = 0.05f;
constexpr float kDustLift = 0.2f;  // above the road, so the cloud does not start inside it

const std::array<glm::vec4, 3> kConfettiColours{{
    {0.95f, 0.25f, 0.20f, 1.0f},
    {0.98f, 0.82f, 0.15f, 1.0f},
    {0.20f, 0.55f, 0.95f, 1.0f},
}};

host::ParticleSystem& OneShot(host::SceneObject& object, int burst, uint32_t seed) {
  auto& particles = object.AddComponent<host::ParticleSystem>();
  particles.looping = false;
  particles.playOnAwake = false;  // played at once below, so it is alive from its first frame
  particles.duration = kCycle;
  particles.emissionRate = 0.0f;
  particles.burstCount = burst;
  particles.maxParticles = burst;
  particles.randomSeed = seed;
  return particles;
}

// A low, wide cloud the colour of the road, rolling out and settling.
void Dust(host::SceneObject& object, uint32_t seed) {
  host::ParticleSystem& dust = OneShot(object, 36, seed);
  dust.startLifetime = 1.4f;
  dust.startSpeed = 4.0f;
  dust.startSize = 0.9f;
  dust.endSizeScale = 2.6f;
  dust.startColor = {0.80f, 0.70f, 0.54f, 0.6f};
  dust.coneAngle = 80.0f;
  dust.shapeRadius = 1.2f;
  dust.drag = 2.2f;
  dust.gravityModifier = 0.05f;
  dust.Play();
}

// Small bright flakes shot high that flutter down, one system per colour.
void Confetti(host::Scene& scene, host::SceneObject& parent, uint32_t seed) {
  for (size_t i = 0; i < kConfettiColours.size(); ++i) {
    host::SceneObject& flakes = scene.CreateObject("Confetti" + std::to_string(i + 1), &parent.transform());
    host::ParticleSystem& confetti = OneShot(flakes, 30, seed * 7u + static_cast<uint32_t>(i));
    confetti.startLifetime = 2.6f;
    confetti.startSpeed = 9.0f;
    confetti.startSize = 0.2f;
    confetti.startColor = kConfettiColours[i];
    confetti.coneAngle = 35.0f;
    confetti.shapeRadius = 2.0f;
    confetti.drag = 0.8f;
    confetti.gravityModifier = 0.35f;
    confetti.Play();
  }
}

}  // namespace

host::SceneObject& SpawnGateBurst(host::Scene& scene, const Vec3& at, bool confetti, int seed) {
  host::SceneObject& burst = scene.CreateObject(confetti ? "FinishBurst" : "GateBurst");
  // The particles fly out around the object's forward axis: straight up.
  burst.transform().SetPositionAndRotation(at + Vec3(0.0f, kDustLift, 0.0f), math::Euler(-90.0f, 0.0f, 0.0f));
  const auto base = static_cast<uint32_t>(seed);
  Dust(burst, base);
  if (confetti) Confetti(scene, burst, base);
  burst.AddComponent<presentation::ParticlesAutoDestruct>();
  return burst;
}

void GateBurst::OnTriggerEnter(host::Collider& other) {
  // Across the road where the vehicle came through, level with the gate's foot on the road.
  const Vec3 vehicle = other.gameObject().transform().position();
  const Vec3 gate = transform().position();
  SpawnGateBurst(scene(), {vehicle.x, gate.y, vehicle.z}, confetti, ++bursts);
}

void GateBurst::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace scenes

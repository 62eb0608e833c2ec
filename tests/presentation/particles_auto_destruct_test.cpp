#include "presentation/particles_auto_destruct.h"

#include <gtest/gtest.h>

#include <vector>

#include "described_fields.h"
#include "host/render/particle_system.h"
#include "support/test_engine.h"

namespace presentation {
namespace {

// Notes, after each frame's updates, whether the effect (children included) was still alive.
class AliveProbe final : public host::Component {
  DL_COMPONENT(AliveProbe)
 public:
  AliveProbe(host::ParticleSystem* system, std::vector<bool>* journal) : system_(system), journal_(journal) {}
  void LateUpdate() override { journal_->push_back(system_ && system_->IsAlive(true)); }

 private:
  host::Ref<host::ParticleSystem> system_;
  std::vector<bool>* journal_;
};

class ParticlesAutoDestructTest : public ::testing::Test {
 protected:
  // An effect whose particles live `lifetime` seconds, emitted for half a second.
  static host::ParticleSystem& Effect(host::SceneObject& object, bool looping, float lifetime) {
    auto& system = object.AddComponent<host::ParticleSystem>();
    system.looping = looping;
    system.duration = 0.5f;
    system.startLifetime = lifetime;
    system.emissionRate = 20;
    return system;
  }
  void LoadEffect(bool looping, float childLifetime = 0.0f) {
    host.Load("Level", [&](host::Scene& scene) {
      host::SceneObject& object = scene.CreateObject("Dust");
      host::ParticleSystem& system = Effect(object, looping, 0.4f);
      if (childLifetime > 0.0f) Effect(scene.CreateObject("Sparks", &object.transform()), false, childLifetime);
      object.AddComponent<ParticlesAutoDestruct>();
      object.AddComponent<AliveProbe>(&system, &alive);
      effect = &object;
    });
  }
  // Frames until the effect's object is gone (at most `limit`); the number of frames run.
  int FramesUntilRemoved(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      host.Frames(1);
      if (!effect) return frame;
    }
    return limit + 1;
  }

  testing_support::TestEngine host;
  host::Ref<host::SceneObject> effect;
  std::vector<bool> alive;
};

TEST_F(ParticlesAutoDestructTest, AOneShotEffectGoesInTheFirstFrameAfterItsLastParticle) {
  LoadEffect(false);
  const int removedAt = FramesUntilRemoved(600);
  ASSERT_LE(removedAt, 600);
  // Alive in every frame before; the frame that removed it was the first to find it finished.
  ASSERT_EQ(alive.size(), static_cast<size_t>(removedAt));
  for (int frame = 0; frame + 1 < removedAt; ++frame) EXPECT_TRUE(alive[frame]) << "frame " << frame + 1;
  EXPECT_FALSE(alive.back());
  // The last particles leave near the end of the half-second emission and live 0.4 s.
  EXPECT_GT(removedAt / 60.0f, 0.8f);
  EXPECT_LE(removedAt / 60.0f, 0.9f + 1.0f / 60.0f);
}

TEST_F(ParticlesAutoDestructTest, ALoopingEffectIsNeverRemoved) {
  LoadEffect(true);
  EXPECT_GT(FramesUntilRemoved(1200), 1200);
}

TEST_F(ParticlesAutoDestructTest, WaitsForAChildSystemThatIsStillAlive) {
  LoadEffect(false, 1.5f);
  const int removedAt = FramesUntilRemoved(600);
  // The child's last sparks live 1.5 s, long after the parent's last particle at about 0.9 s.
  EXPECT_GT(removedAt / 60.0f, 1.9f);
  EXPECT_LE(removedAt / 60.0f, 2.0f + 1.0f / 60.0f);
}

TEST_F(ParticlesAutoDestructTest, FindsTheSystemOnItsOwnObjectAtSceneStart) {
  LoadEffect(false);
  auto* destruct = effect->GetComponent<ParticlesAutoDestruct>();
  EXPECT_FALSE(destruct->particle);
  host.Frames(1);
  EXPECT_EQ(destruct->particle.Get(), effect->GetComponent<host::ParticleSystem>());
  const auto fields = presentation_test::DescribedFields(host.scene(), "Dust", "ParticlesAutoDestruct");
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields.at("particle"), "Dust");
}

TEST_F(ParticlesAutoDestructTest, AnObjectWithoutAnEffectStays) {
  host.Load("Level", [&](host::Scene& scene) {
    host::SceneObject& object = scene.CreateObject("Empty");
    object.AddComponent<ParticlesAutoDestruct>();
    effect = &object;
  });
  EXPECT_GT(FramesUntilRemoved(60), 60);
}

}  // namespace
}  // namespace presentation

#include "host/render/particle_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "host/core/frame_output.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "support/test_engine.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  host::ParticleSystem& AddSystem(const char* name, host::Transform* parent = nullptr) {
    host::Scene& scene = engine_.scene();
    auto& system = scene.CreateObject(name, parent).AddComponent<host::ParticleSystem>();
    return system;
  }
  // A burst of `count` particles living `lifetime` seconds, never emitting again.
  static void MakeOneShot(host::ParticleSystem& p, int count, float lifetime) {
    p.looping = false;
    p.duration = 0.5f;
    p.emissionRate = 0.0f;
    p.burstCount = count;
    p.startLifetime = lifetime;
  }

  testing_support::TestEngine engine_;
  // Declared after engine_, since members are initialised in order and this one uses it.
  host::Scene& scene_ = engine_.Load("particles");
};

TEST_F(ParticleSystemTest, OneShotIsAliveUntilItsLastParticleDies) {
  auto& p = AddSystem("Puff");
  MakeOneShot(p, 5, 1.0f);
  engine_.Frames(1);
  EXPECT_EQ(p.particleCount(), 5);
  EXPECT_TRUE(p.IsAlive());
  // About 0.9 s is past the 0.5 s cycle but short of the 1 s lifetime; the next 0.2 s goes beyond
  // it.
  engine_.Seconds(0.9f);
  EXPECT_FALSE(p.isPlaying()) << "the half-second cycle is over";
  EXPECT_TRUE(p.IsAlive()) << "particles are still in the air";
  engine_.Seconds(0.2f);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleSystemTest, ChildSystemKeepsTheParentAlive) {
  auto& parent = AddSystem("Explosion");
  MakeOneShot(parent, 1, 0.5f);
  auto& child = AddSystem("Embers", &parent.transform());
  MakeOneShot(child, 3, 2.0f);
  // At 1 s the parent's particle (0.5 s) is gone and the child's (2 s) are not. The argument of
  // IsAlive says whether children count. At 2.2 s both are empty.
  engine_.Seconds(1.0f);
  EXPECT_FALSE(parent.IsAlive(false));
  EXPECT_TRUE(parent.IsAlive(true));
  engine_.Seconds(1.2f);
  EXPECT_FALSE(parent.IsAlive(true));
}

TEST_F(ParticleSystemTest, LoopingSystemStaysAliveWhilePlaying) {
  auto& p = AddSystem("Dust");
  p.duration = 1.0f;
  p.emissionRate = 20.0f;
  p.startLifetime = 0.5f;
  engine_.Seconds(3.0f);
  EXPECT_TRUE(p.IsAlive());
  EXPECT_NEAR(p.particleCount(), 10, 2) << "20 per second living half a second";
  p.Stop();
  // Longer than the 0.5 s lifetime, so particles emitted just before Stop have died too.
  engine_.Seconds(0.6f);
  EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleSystemTest, EmitUsesTheCurrentStartSizeAndPosition) {
  auto& p = AddSystem("Skid");
  // Set before the first frame, so that only the Emit calls below make particles.
  p.playOnAwake = false;
  p.emissionRate = 0.0f;
  engine_.Frames(1);
  EXPECT_FALSE(p.IsAlive());
  p.transform().SetPosition({3, 0, 4});
  p.startSize = 3.0f;
  p.startSpeed = 0.0f;
  p.Emit(1);
  // Changing the size between two calls shows that each particle keeps the size it was emitted
  // with.
  p.startSize = 0.0f;
  p.Emit(1);
  ASSERT_EQ(p.particleCount(), 2);
  EXPECT_FLOAT_EQ(p.particles()[0].startSize, 3.0f);
  EXPECT_FLOAT_EQ(p.particles()[1].startSize, 0.0f);
  EXPECT_EQ(p.WorldPosition(p.particles()[0]), host::Vec3(3, 0, 4));
  EXPECT_TRUE(p.IsAlive()) << "emitted particles count even when not playing";
}

TEST_F(ParticleSystemTest, AgesOnScaledTime) {
  auto& p = AddSystem("Slow");
  MakeOneShot(p, 1, 1.0f);
  engine_.Frames(1);
  host::Time::SetTimeScale(0.025f);
  engine_.Seconds(2.0f);  // 0.05 s of game time
  EXPECT_EQ(p.particleCount(), 1);
  host::Time::SetTimeScale(1.0f);
  // Brings the particle's age to about 1.05 s, just past its lifetime.
  engine_.Seconds(1.0f);
  EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, SizeAndAlphaFollowTheParticlesAge) {
  host::ParticleSystem p;
  p.endSizeScale = 3.0f;
  host::Particle particle;
  particle.lifetime = 2.0f;
  particle.startSize = 2.0f;
  particle.age = 1.0f;
  // At age 1 of 2 the scale is halfway from 1 to 3, so size 2 becomes 4, and the fade has halved
  // the alpha.
  EXPECT_FLOAT_EQ(p.SizeOf(particle), 4.0f);
  EXPECT_FLOAT_EQ(p.ColorOf(particle).a, 0.5f);
  p.fadeOut = false;
  EXPECT_FLOAT_EQ(p.ColorOf(particle).a, 1.0f);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  auto& p = AddSystem("Sparks");
  MakeOneShot(p, 1, 5.0f);
  p.startSpeed = 0.0f;
  p.gravityModifier = 1.0f;
  engine_.Seconds(1.0f);
  ASSERT_EQ(p.particleCount(), 1);
  // Free fall from rest covers half of g times t squared, about 4.9 m in 1 s; the tolerance leaves
  // room for stepping by frames.
  EXPECT_NEAR(p.particles()[0].position.y, -0.5f * 9.81f, 0.3f);
}

// Undrawn frames age particles a run at a time; every particle must still die on the very frame
// it dies on when each is aged on its own (a drawn frame), so counts and dumps stay the same.
struct UndrawnAgeingCase {
  const char* name;
  float emissionRate;  // per second, on top of the puffs emitted by hand
  int puffsPerFrame;   // Emit(1) calls between frames, as the wheels make
  int maxParticles;
  int lifetimeChangeFrame;  // from this frame on the lifetime is shorter (-1: never)
  int drawnEvery;           // every n-th frame of the subject is drawn (0: none)
};

class UndrawnParticleAgeingTest : public ParticleSystemTest,
                                  public ::testing::WithParamInterface<UndrawnAgeingCase> {
 protected:
  void TearDown() override { host::FrameOutput::SetDrawn(true); }
};

TEST_P(UndrawnParticleAgeingTest, EveryParticleDiesOnTheFrameItWouldInADrawnRun) {
  const UndrawnAgeingCase& c = GetParam();
  auto& drawn = AddSystem("Drawn");
  auto& subject = AddSystem("Subject");
  for (host::ParticleSystem* p : {&drawn, &subject}) {
    p->emissionRate = c.emissionRate;
    p->startLifetime = 1.6f;
    p->maxParticles = c.maxParticles;
    p->duration = 0.7f;
    p->burstCount = 3;
    p->Play();
  }
  std::mt19937 random(7);
  const float steps[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.0f, 1e-4f, 0.25f, 1.0f / 60.0f};
  for (int frame = 0; frame < 600; ++frame) {
    const float seconds = steps[random() % std::size(steps)];
    const bool subjectDrawn = c.drawnEvery > 0 && frame % c.drawnEvery == 0;
    if (frame == c.lifetimeChangeFrame) drawn.startLifetime = subject.startLifetime = 0.4f;
    const float size = static_cast<float>(frame % 3);
    for (host::ParticleSystem* p : {&drawn, &subject}) {
      host::FrameOutput::SetDrawn(p == &drawn || subjectDrawn);
      p->startSize = size;
      for (int i = 0; i < c.puffsPerFrame; ++i) p->Emit(1);
      p->Simulate(seconds);
    }
    ASSERT_EQ(subject.particleCount(), drawn.particleCount()) << "frame " << frame;
    ASSERT_EQ(subject.IsAlive(false), drawn.IsAlive(false)) << "frame " << frame;
  }
  host::FrameOutput::SetDrawn(true);
  const auto& expected = drawn.particles();
  const auto& got = subject.particles();
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(std::memcmp(&got[i].age, &expected[i].age, sizeof(float)), 0) << "particle " << i;
    EXPECT_EQ(got[i].lifetime, expected[i].lifetime) << "particle " << i;
    EXPECT_EQ(got[i].startSize, expected[i].startSize) << "particle " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndrawnParticleAgeingTest,
    ::testing::Values(UndrawnAgeingCase{"RateOnly", 40.0f, 0, 1000, -1, 0},
                      UndrawnAgeingCase{"PuffsFromWheels", 0.0f, 4, 160, -1, 0},
                      UndrawnAgeingCase{"FullPool", 60.0f, 3, 50, -1, 0},
                      UndrawnAgeingCase{"ShorterLifetimeLater", 20.0f, 2, 1000, 200, 0},
                      UndrawnAgeingCase{"SomeFramesDrawn", 30.0f, 2, 160, 300, 7}),
    [](const ::testing::TestParamInfo<UndrawnAgeingCase>& param) { return std::string(param.param.name); });

// Undrawn particles take no random draws but owe them: the first particle emitted in a drawn
// frame afterwards starts and heads exactly where it would have after all the drawn ones.
TEST_F(ParticleSystemTest, ADrawnParticleAfterUndrawnOnesStartsWhereItWouldHave) {
  auto& drawn = AddSystem("Drawn");
  auto& subject = AddSystem("Subject");
  for (host::ParticleSystem* p : {&drawn, &subject}) {
    p->playOnAwake = false;
    p->randomSeed = 99;
    p->shapeRadius = 0.7f;
    p->coneAngle = 40.0f;
    p->transform().SetPosition({2, 1, -3});
  }
  struct Step {
    bool subjectDrawn;
    int count;
  };
  for (const Step step : {Step{false, 5}, Step{true, 1}, Step{false, 17}, Step{false, 2}, Step{true, 3}}) {
    host::FrameOutput::SetDrawn(true);
    drawn.Emit(step.count);
    host::FrameOutput::SetDrawn(step.subjectDrawn);
    subject.Emit(step.count);
    host::FrameOutput::SetDrawn(true);
    if (!step.subjectDrawn) continue;
    const auto& expected = drawn.particles();
    const auto& got = subject.particles();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = got.size() - static_cast<size_t>(step.count); i < got.size(); ++i) {
      EXPECT_EQ(std::memcmp(&got[i].position, &expected[i].position, sizeof(host::Vec3)), 0) << "particle " << i;
      EXPECT_EQ(std::memcmp(&got[i].velocity, &expected[i].velocity, sizeof(host::Vec3)), 0) << "particle " << i;
    }
  }
}

}  // namespace

/*
 * Checks how a wheel's skid effects drive a shared smoke emitter and a skid sound. The fixture
 * builds a live scene with an emitter on its own object, and puts the effects and the audio source
 * together on the wheel. Each test calls the effects directly and then reads back the emitter, the
 * source and the effects' own flags. No test advances a frame, so whatever they see comes from
 * those calls alone.
 */
#include <gtest/gtest.h>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/audio/audio_system.h"
#include "host/core/scene.h"
#include "host/effects/wheel_effects.h"
#include "host/render/particle_system.h"
#include "support/test_engine.h"

namespace host {
namespace {

class WheelEffectsTest : public ::testing::Test {
 protected:
  // The scene members below are initialised in declaration order before this body runs, so every
  // reference used here is already bound. With start on awake off and a zero emission rate, the
  // emitter adds no particles of its own to the exact counts below.
  WheelEffectsTest() {
    AudioSystem::SetBackend(nullptr);
    smoke.playOnAwake = false;
    smoke.emissionRate = 0;
    wheel.transform().SetPosition({2, 0.5f, 3});
    effects.wheelRadius = 0.4f;
    effects.skidParticles = &smoke;
    sound.playOnAwake = false;
    sound.loop = true;
    sound.clip = &AudioClips::Skid();
    effects.skidAudio = &sound;
  }
  // Runs before the members are destroyed, so audio is closed while the scene and its source still
  // exist.
  ~WheelEffectsTest() override { AudioSystem::Close(); }

  testing_support::TestEngine host;
  Scene& scene = host.Load("Wheels");
  ParticleSystem& smoke = scene.CreateObject("Smoke").AddComponent<ParticleSystem>();
  SceneObject& wheel = scene.CreateObject("WheelFL");
  WheelEffects& effects = wheel.AddComponent<WheelEffects>();
  AudioSource& sound = wheel.AddComponent<AudioSource>();
};

// Wheel centre at y 0.5, radius 0.4: the smoke rises 0.25 above the contact patch (y 0.35) and
// the end-of-skid particle sits on the contact patch itself (y 0.1).
TEST_F(WheelEffectsTest, SmokeRisesAQuarterMetreAboveTheContactPatch) {
  effects.EmitTyreSmoke();
  EXPECT_TRUE(effects.skidding());
  EXPECT_EQ(smoke.particleCount(), 1);
  EXPECT_FLOAT_EQ(smoke.startSize, 3);
  Vec3 at = smoke.transform().position();
  EXPECT_FLOAT_EQ(at.x, 2);
  EXPECT_NEAR(at.y, 0.35f, 1e-6);
  EXPECT_FLOAT_EQ(at.z, 3);
  effects.EndSkidTrail();
  at = smoke.transform().position();
  EXPECT_NEAR(at.y, 0.1f, 1e-6);
}

TEST_F(WheelEffectsTest, EndingTheSkidLeavesOneInvisibleParticleOnce) {
  effects.EmitTyreSmoke();
  effects.EndSkidTrail();
  effects.EndSkidTrail();  // nothing more while not skidding
  EXPECT_FALSE(effects.skidding());
  // One particle from the smoke call plus one from the first end call; the second end call adds
  // none.
  EXPECT_EQ(effects.smokeEmitted, 2);
  EXPECT_FLOAT_EQ(smoke.startSize, 0);
}

TEST_F(WheelEffectsTest, TheSkidSoundFollowsPlayAndStop) {
  effects.PlayAudio();
  EXPECT_TRUE(effects.PlayingAudio());
  EXPECT_TRUE(sound.isPlaying());
  effects.StopAudio();
  EXPECT_FALSE(effects.PlayingAudio());
  EXPECT_FALSE(sound.isPlaying());
}

// Both flags must come from the effects' own state, since there is no emitter or source to ask.
// The emitted count stays at 0 because it counts particles really sent to an emitter.
TEST_F(WheelEffectsTest, WorksWithoutAnEmitterOrASound) {
  effects.skidParticles = nullptr;
  effects.skidAudio = nullptr;
  effects.EmitTyreSmoke();
  effects.PlayAudio();
  EXPECT_TRUE(effects.skidding());
  EXPECT_TRUE(effects.PlayingAudio());
  EXPECT_EQ(effects.smokeEmitted, 0);
}

}  // namespace
}  // namespace host

#include "presentation/engine_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "described_fields.h"
#include "host/audio/audio_clip.h"
#include "host/audio/audio_mix.h"
#include "host/audio/audio_system.h"
#include "host/audio/null_audio_backend.h"
#include "host/core/time.h"
#include "host/settings/settings.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"
#include "vehicle/car_controller.h"
#include "support/listed_fields.h"

namespace presentation {
namespace {

class EngineSoundTest : public ::testing::Test {
 protected:
  EngineSoundTest() {
    host::AudioSystem::SetBackend(nullptr);
    host::Settings::Reset();
    host::AudioMix::Reset();
  }
  ~EngineSoundTest() override {
    host::Time::SetTimeScale(1.0f);
    host::Settings::Reset();
    host::AudioMix::Reset();
    host::AudioSystem::Close();
  }

  // The test vehicle on a flat floor with its engine sound, the camera `cameraDistance` metres
  // to its side.
  void Load(float cameraDistance = 3.0f) {
    host.Load("Level", [&](host::Scene& scene) {
      testing_support::BuildFlatGround(scene);
      vehicle = testing_support::BuildTestVehicle(scene);
      host::SceneObject& object = scene.CreateObject("EngineSound", &vehicle.root->transform());
      engine = &object.AddComponent<EngineSound>();
      source = &object.AddComponent<host::AudioSource>();
      source->clip = &host::AudioClips::Engine();
      source->playOnAwake = false;
      source->bus = host::AudioBus::Engine;
      engine->car = vehicle.car;
      engine->source = source;
      host::SceneObject& camera = scene.CreateObject("Main Camera");
      camera.SetTag("MainCamera");
      camera.AddComponent<host::Camera>();
      camera.transform().SetPosition({cameraDistance, 1.0f, 0.0f});
    });
  }

  // What the device was last told for the engine loop.
  const host::VoiceParams& Voice() const {
    const host::VoiceParams* params = host::AudioSystem::Null()->Params(source->mainVoice());
    EXPECT_NE(params, nullptr) << "the engine loop is not playing";
    static const host::VoiceParams kNone{.volume = -1, .pitch = -1};
    return params ? *params : kNone;
  }

  testing_support::TestEngine host;
  testing_support::TestVehicle vehicle;
  host::AudioSource* source = nullptr;
  EngineSound* engine = nullptr;
};

TEST_F(EngineSoundTest, StartsTheLoopAtIdleOnTheEngineVolume) {
  Load();
  host.Frames(3);
  ASSERT_TRUE(source->isPlaying());
  EXPECT_TRUE(Voice().loop);
  EXPECT_NEAR(Voice().pitch, engine->idlePitch, 0.05f);
  EXPECT_NEAR(Voice().volume, engine->closedThrottleVolume, 1e-4f) << "standing still, throttle shut, camera close";
  EXPECT_EQ(host::AudioSystem::Null()->PlayCount("engine"), 1);
}

// Accelerating flat out through the gears: within a gear the note climbs with the revs, and it
// drops back when the next gear comes in.
TEST_F(EngineSoundTest, PitchClimbsWithTheRevsThroughEachGear) {
  Load();
  vehicle.driver->accel = 1.0f;
  struct Sample {
    int gear;
    float revs;
    float pitch;
  };
  std::vector<Sample> samples;
  for (int frame = 0; frame < 60 * 40 && vehicle.car->m_GearNum < 3; ++frame) {
    host.Frames(1);
    samples.push_back({vehicle.car->m_GearNum, vehicle.car->Revs(), Voice().pitch});
  }
  ASSERT_GE(vehicle.car->m_GearNum, 3) << "the vehicle never reached fourth gear";

  int risesInGear = 0;
  int gearChanges = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    const Sample& a = samples[i - 1];
    const Sample& b = samples[i];
    if (b.gear != a.gear) {
      ++gearChanges;
      continue;
    }
    // The pitch goes the way the revs go, at full throttle.
    if (b.revs > a.revs + 1e-4f) {
      EXPECT_GT(b.pitch, a.pitch) << "gear " << b.gear << " frame " << i;
      ++risesInGear;
    }
    if (b.revs < a.revs - 1e-4f) {
      EXPECT_LT(b.pitch, a.pitch) << "gear " << b.gear << " frame " << i;
    }
  }
  EXPECT_GE(gearChanges, 3);
  EXPECT_GT(risesInGear, 60);

  // Across the first gear's band the note rises well above idle.
  float firstGearTop = 0.0f;
  for (const Sample& s : samples) {
    if (s.gear == 0) firstGearTop = std::max(firstGearTop, s.pitch);
  }
  EXPECT_GT(firstGearTop, engine->idlePitch + 0.3f);
  // Full throttle lifts the note over what the revs alone give, and opens the volume.
  const float revsOnly = host::math::LerpUnclamped(engine->idlePitch, engine->topPitch, vehicle.car->Revs());
  EXPECT_NEAR(Voice().pitch, revsOnly + engine->throttlePitch, 0.02f);
  EXPECT_GT(Voice().volume, engine->closedThrottleVolume);
}

TEST_F(EngineSoundTest, PauseMuteSilencesTheLoopAndResumeBringsItBack) {
  // The pause slows time to nearly nothing and mutes every source; the engine keeps its loop
  // and its pitch but sends nothing to the speakers.
  Load();
  vehicle.driver->accel = 1.0f;
  host.Frames(60);
  host::Time::SetTimeScale(0.00001f);
  source->mute = true;
  host.Frames(3);
  EXPECT_TRUE(Voice().mute);
  EXPECT_TRUE(source->isPlaying());
  host::Time::SetTimeScale(1.0f);
  source->mute = false;
  host.Frames(3);
  EXPECT_FALSE(Voice().mute);
  EXPECT_GT(Voice().volume, 0.0f);
}

TEST_F(EngineSoundTest, VolumeFollowsThePlayersSettingsAndTheAdSilence) {
  Load();
  vehicle.driver->accel = 1.0f;
  host.Frames(30);
  const float full = Voice().volume;
  ASSERT_GT(full, 0.5f);

  struct Case {
    float master;
    float engineVolume;
    float effectsVolume;
    float expectedScale;
  };
  for (const Case& c : std::vector<Case>{{1, 0, 1, 0}, {1, 0.5f, 1, 0.5f}, {0.5f, 0.5f, 1, 0.25f}, {1, 1, 0, 1}}) {
    host::PlayerSettings settings = host::Settings::Current();
    settings.masterVolume = c.master;
    settings.engineVolume = c.engineVolume;
    settings.effectsVolume = c.effectsVolume;
    host::Settings::Change(settings);
    host.Frames(2);
    EXPECT_NEAR(Voice().volume, full * c.expectedScale, 0.02f)
        << "master " << c.master << " engine " << c.engineVolume << " effects " << c.effectsVolume;
  }

  host::AudioMix::SetSilenced(true);  // a full-screen ad covers the game
  host.Frames(2);
  EXPECT_FLOAT_EQ(Voice().volume, 0.0f);
  host::AudioMix::SetSilenced(false);
  host.Frames(2);
  EXPECT_NEAR(Voice().volume, full, 0.02f);
}

TEST_F(EngineSoundTest, FadesWithDistanceFromTheCamera) {
  struct Case {
    float distance;
    float expectedFade;  // of the volume close by
  };
  for (const Case& c : std::vector<Case>{{3, 1}, {43, 0.5f}, {200, 0}}) {
    Load(c.distance);
    host.Frames(2);
    EXPECT_NEAR(Voice().volume, engine->closedThrottleVolume * c.expectedFade, 0.01f) << c.distance << " m";
  }
}

TEST_F(EngineSoundTest, DescribesItsFields) {
  Load();
  vehicle.driver->accel = 1.0f;
  host.Frames(30);
  const auto fields = presentation_test::DescribedFields(host.scene(), "Vehicle/EngineSound", "EngineSound");
  ASSERT_TRUE(fields.is_object());
  testing_support::ExpectDescribesItsFieldList(*engine);
  EXPECT_NEAR(fields.at("pitch").get<float>(), Voice().pitch, 1e-4f);
  EXPECT_NEAR(fields.at("volume").get<float>(), engine->volume(), 1e-6f);
  EXPECT_NEAR(fields.at("distance").get<float>(), 3.0f, 0.2f);
}

}  // namespace
}  // namespace presentation

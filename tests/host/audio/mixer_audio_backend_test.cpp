#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/audio/audio_clip.h"
#include "host/audio/mixer_audio_backend.h"

namespace host {
namespace {

// Runs on SDL's dummy audio driver (the test environment sets SDL_AUDIODRIVER=dummy), which
// mixes in real time like a sound card.
class MixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer = MixerAudioBackend::Open();
    if (!mixer) GTEST_SKIP() << "no audio driver at all";
  }
  std::unique_ptr<MixerAudioBackend> mixer;
};

TEST_F(MixerAudioBackendTest, PlaysStopsAndForgetsStaleVoices) {
  const VoiceId click = mixer->Play(AudioClips::Click(), {});
  ASSERT_NE(click, 0u);
  EXPECT_TRUE(mixer->IsPlaying(click));
  mixer->Stop(click);
  EXPECT_FALSE(mixer->IsPlaying(click));
  const VoiceId again = mixer->Play(AudioClips::Click(), {});
  EXPECT_NE(again, click);
  EXPECT_FALSE(mixer->IsPlaying(click));  // the channel's new voice is not the old one
}

TEST_F(MixerAudioBackendTest, APitchedLoopKeepsPlayingAndFollowsUpdates) {
  VoiceParams params;
  params.loop = true;
  params.pitch = 1.5f;
  const VoiceId engine = mixer->Play(AudioClips::Engine(), params);
  ASSERT_NE(engine, 0u);
  params.pitch = 2.5f;
  params.mute = true;
  mixer->Update(engine, params);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));  // longer than the loop itself
  EXPECT_TRUE(mixer->IsPlaying(engine));
  mixer->StopAll();
  EXPECT_FALSE(mixer->IsPlaying(engine));
}

TEST_F(MixerAudioBackendTest, AOneOffFinishesOnItsOwn) {
  VoiceParams fast;
  fast.pitch = 2.0f;  // half the click's length
  const VoiceId click = mixer->Play(AudioClips::Click(), fast);
  ASSERT_NE(click, 0u);
  // The device mixes on its own clock; give it far longer than the 25 ms it needs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (mixer->IsPlaying(click) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(mixer->IsPlaying(click));
}

}  // namespace
}  // namespace host

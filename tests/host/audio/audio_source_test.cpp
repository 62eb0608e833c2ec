/*
 * Drives audio sources in a loaded scene and checks when they start, stop or stay silent.
 * MakeSource adds a source, the test plays it or changes its object, and host.Seconds or
 * host.Frames moves time on. Results are read from two sides: the source's own state, and the null
 * backend's play counts and voice parameters. The audio system is global, so each test sets the
 * backend anew and closes it at the end.
 */
#include <gtest/gtest.h>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/audio/audio_system.h"
#include "host/audio/null_audio_backend.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "support/test_engine.h"

namespace host {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { AudioSystem::SetBackend(nullptr); }  // a fresh null backend per test
  // Runs before the members are destroyed, so the audio system closes while the engine and its
  // scene still exist.
  ~AudioSourceTest() override { AudioSystem::Close(); }

  AudioSource& MakeSource(const char* name, const AudioClip* clip, bool playOnAwake = false,
                          Transform* parent = nullptr) {
    AudioSource& source = scene.CreateObject(name, parent).AddComponent<AudioSource>();
    // The fields are set after AddComponent, when a component on an active object has already
    // woken. A test of playOnAwake therefore needs a hidden parent, so that waking comes after the
    // flag and the clip are in place.
    source.playOnAwake = playOnAwake;
    source.clip = clip;
    return source;
  }

  NullAudioBackend& backend() { return *AudioSystem::Null(); }

  // Must stay above scene: members are built in this order, and scene's initializer calls
  // host.Load.
  testing_support::TestEngine host;
  Scene& scene = host.Load("Audio");
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnUnscaledTime) {
  AudioSource& source = MakeSource("Chime", &AudioClips::Checkpoint());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  Time::SetTimeScale(0.00001f);  // a paused game does not hold sounds back
  // The two checks fall 0.1 s before and 0.1 s after the clip's end, which leaves room for whole
  // frames. On scaled time the clip would hardly have moved and would still be playing at the
  // second check.
  host.Seconds(AudioClips::Checkpoint().length() - 0.1f);
  EXPECT_TRUE(source.isPlaying());
  host.Seconds(0.2f);
  EXPECT_FALSE(source.isPlaying());
  Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndPitchShortensAOneOff) {
  AudioSource& engine = MakeSource("Engine", &AudioClips::Engine());
  engine.loop = true;
  engine.Play();
  // The clip tests cap this clip at 1 s, so only a loop can still be playing after 3 s.
  host.Seconds(3);
  EXPECT_TRUE(engine.isPlaying());
  engine.Stop();
  EXPECT_FALSE(engine.isPlaying());

  AudioSource& fast = MakeSource("Fast", &AudioClips::Checkpoint());
  fast.pitch = 2;
  fast.Play();
  // Pitch 2 halves the playing time, and 0.05 s is added as a margin: a clip of 1.2 s would end at
  // 0.6 s and be checked at 0.65 s.
  host.Seconds(AudioClips::Checkpoint().length() * 0.5f + 0.05f);
  EXPECT_FALSE(fast.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
  SceneObject& holder = scene.CreateObject("Holder");
  holder.SetActive(false);
  AudioSource& source = MakeSource("Skid", &AudioClips::Skid(), true, &holder.transform());
  source.loop = true;
  EXPECT_FALSE(source.isPlaying());
  holder.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  holder.SetActive(false);  // hiding a source stops it
  EXPECT_FALSE(source.isPlaying());
  // Exactly one play: adding the source under a hidden parent started nothing, and showing the
  // parent started it once.
  EXPECT_EQ(backend().PlayCount("skid"), 1);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreCounted) {
  // The source has no clip of its own; each one-shot brings the clip it plays.
  AudioSource& clicks = MakeSource("Clicks", nullptr);
  clicks.PlayOneShot(&AudioClips::Click());
  clicks.PlayOneShot(&AudioClips::Purchase());
  clicks.PlayOneShot(&AudioClips::Refusal());
  EXPECT_TRUE(clicks.isPlaying());
  EXPECT_EQ(clicks.oneShotsPlayed(), 3);
  EXPECT_EQ(clicks.lastOneShot(), &AudioClips::Refusal());
  EXPECT_EQ(backend().PlayCount("click"), 1);
  EXPECT_EQ(backend().PlayCount("purchase"), 1);
  host.Seconds(1);
  EXPECT_FALSE(clicks.isPlaying());
}

TEST_F(AudioSourceTest, MutingThroughTheSceneWideSearchLeavesHiddenSourcesAlone) {
  AudioSource& music = MakeSource("Music", &AudioClips::Engine());
  music.loop = true;
  music.Play();
  AudioSource& clicks = MakeSource("GameManager", &AudioClips::Click());
  SceneObject& hidden = scene.CreateObject("Hidden");
  AudioSource& asleep = MakeSource("Asleep", &AudioClips::Skid(), false, &hidden.transform());
  hidden.SetActive(false);

  const auto found = FindAllAudioSources(scene);
  // The comparison also fixes the order, here the order of creation. The source under the hidden
  // parent is left out, so the loop below cannot mute it.
  EXPECT_EQ(found, (std::vector<AudioSource*>{&music, &clicks}));
  for (AudioSource* s : found) {
    if (s->gameObject().name() != "GameManager") s->mute = true;
  }
  // The loop changed only the field on the source; a frame runs before the backend's copy of the
  // parameters is checked.
  host.Frames(1);
  EXPECT_TRUE(music.mute);
  // Voice 1 belongs to the music, the only source played in this test on a fresh backend. A null
  // here ends the test before the pointer is used.
  ASSERT_NE(backend().Params(1), nullptr);
  EXPECT_TRUE(backend().Params(1)->mute);  // the playing voice went quiet
  EXPECT_FALSE(clicks.mute);
  EXPECT_FALSE(asleep.mute);

  for (AudioSource* s : FindAllAudioSources(scene)) s->mute = false;
  host.Frames(1);
  EXPECT_FALSE(backend().Params(1)->mute);
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlay) {
  AudioSource& source = MakeSource("Off", &AudioClips::Click());
  source.SetEnabled(false);
  source.Play();
  source.PlayOneShot(&AudioClips::Click());
  EXPECT_FALSE(source.isPlaying());
  // Zero plays shows that neither call reached the backend, which isPlaying alone would not tell
  // apart from a voice started and stopped.
  EXPECT_EQ(backend().totalPlays(), 0);
}

}  // namespace
}  // namespace host

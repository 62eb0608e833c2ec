/*
 * Collects a scene's audio sources once, then mutes and unmutes through that same list while
 * sparing the object with the given name.
 */
#include "race/scene_audio.h"

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "support/test_engine.h"

namespace race {
namespace {

TEST(SceneAudioTest, MutesEverySourceButTheKeptObjectsAndFindsOnlyShownOnes) {
  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("Sound");
  host::AudioSource& clicks = scene.CreateObject("GameManager").AddComponent<host::AudioSource>();
  host::AudioSource& engineSound = scene.CreateObject("Engine").AddComponent<host::AudioSource>();
  host::AudioSource& lookAlike = scene.CreateObject("GameManager2").AddComponent<host::AudioSource>();
  host::SceneObject& hidden = scene.CreateObject("Hidden");
  host::AudioSource& hiddenSound = hidden.AddComponent<host::AudioSource>();
  // Hidden before collecting, so its source is missing from the list and MuteAllBut cannot reach
  // it.
  hidden.SetActive(false);

  const AudioSources sources = CollectAudioSources(scene);
  EXPECT_EQ(sources.size(), 3u) << "a source on a hidden object is not found";
  MuteAllBut(sources, true, "GameManager");
  EXPECT_FALSE(clicks.mute);
  EXPECT_TRUE(engineSound.mute);
  EXPECT_TRUE(lookAlike.mute) << "only the exact name is kept";
  EXPECT_FALSE(hiddenSound.mute);
  // False lifts the mute again on the sources that were muted above.
  MuteAllBut(sources, false, "GameManager");
  EXPECT_FALSE(engineSound.mute);
  EXPECT_FALSE(lookAlike.mute);
}

}  // namespace
}  // namespace race

#include "host/audio/mixer_library.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(MixerLibraryTest, LoadsOnceAndBindsEveryFunctionTheBackendCalls) {
  const MixerLibrary* mix = MixerLibrary::Get();
  ASSERT_NE(mix, nullptr) << "the test machine has SDL2_mixer installed";
  EXPECT_NE(mix->OpenAudioDevice, nullptr);
  EXPECT_NE(mix->CloseAudio, nullptr);
  EXPECT_NE(mix->AllocateChannels, nullptr);
  EXPECT_NE(mix->QuickLoad_RAW, nullptr);
  EXPECT_NE(mix->FreeChunk, nullptr);
  EXPECT_NE(mix->PlayChannel, nullptr);
  EXPECT_NE(mix->HaltChannel, nullptr);
  EXPECT_NE(mix->Playing, nullptr);
  EXPECT_NE(mix->Volume, nullptr);
  EXPECT_NE(mix->RegisterEffect, nullptr);
  EXPECT_NE(mix->UnregisterAllEffects, nullptr);
  EXPECT_NE(mix->InitSubSystem, nullptr);
  EXPECT_NE(mix->QuitSubSystem, nullptr);
  EXPECT_NE(mix->GetError, nullptr);
  EXPECT_NE(mix->GetCurrentAudioDriver, nullptr);
  EXPECT_EQ(MixerLibrary::Get(), mix);
}

}  // namespace
}  // namespace host

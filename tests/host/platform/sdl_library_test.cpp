#include "host/platform/sdl_library.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(SdlLibraryTest, LoadsOnceAndBindsEveryFunctionThePlatformCalls) {
  const SdlLibrary* sdl = SdlLibrary::Get();
  ASSERT_NE(sdl, nullptr) << "the test machine has SDL2 installed";
#define DUSTLINE_EXPECT_BOUND(name) EXPECT_NE(sdl->name, nullptr) << "SDL_" #name;
  DUSTLINE_SDL_FUNCTIONS(DUSTLINE_EXPECT_BOUND)
#undef DUSTLINE_EXPECT_BOUND
  EXPECT_EQ(SdlLibrary::Get(), sdl);
  // The very library the tests link, not a second copy with state of its own.
  EXPECT_EQ(sdl->GetPerformanceFrequency, &SDL_GetPerformanceFrequency);
}

}  // namespace
}  // namespace host

// Linked into every test program: whoever starts it (ctest, a debugger, a shell), it runs with
// no window and no sound device unless told otherwise, and the game's log file and settings go
// under the build folder, never into the player's own folders.
#include <cstdlib>

namespace {

const bool kTestEnvironmentSet = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("XDG_STATE_HOME", DUSTLINE_TEST_STATE_HOME, 1);
  setenv("XDG_CONFIG_HOME", DUSTLINE_TEST_CONFIG_HOME, 1);
  return true;
}();

}  // namespace

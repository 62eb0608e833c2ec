// The window backend's translation of SDL events into the engine's Input, checked with
// hand-made events (no window needed).

#include "host/platform/sdl_input.h"

#include <SDL2/SDL.h>

#include <cstring>

#include <gtest/gtest.h>

#include "host/input/input.h"

namespace {

using host::Input;
using host::TouchPhase;
using host::Vec2;

// Each helper fills a zeroed SDL event and passes it straight to the translator. Tests then call
// Frame and read the result from the static Input, which is reset before each test.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    // A HiDPI window: 640 x 360 window units drawn at 1280 x 720 pixels.
    translator_.SetSizes(1280, 720, 640, 360);
  }
  // Events handled since the last call become visible here, and one-frame states such as key down
  // or touch ended move on. Checks therefore come after a Frame, not straight after an event.
  void Frame() { Input::BeginFrame(1.0f / 60.0f); }

  void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    translator_.Handle(e);
  }
  // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID in this field; the default
  // 0 stands for an ordinary mouse. Positions are in window units.
  void MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    translator_.Handle(e);
  }
  void MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    translator_.Handle(e);
  }
  // SDL gives finger positions as fractions of the window from the top-left, not in window units
  // as for the mouse.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    translator_.Handle(e);
  }

  host::SdlInputTranslator translator_;
};

TEST_F(SdlInputTest, KeysGoDownOnceAndRepeatsAreIgnored) {
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(host::Key::Escape));
  // A held key sends further key-down events with the repeat flag. They must not raise GetKeyDown
  // again, yet the key still counts as held.
  Key(SDL_KEYDOWN, SDLK_ESCAPE, true);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(host::Key::Escape));
  EXPECT_TRUE(Input::GetKey(host::Key::Escape));
  Key(SDL_KEYUP, SDLK_ESCAPE);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(host::Key::Escape));
}

TEST_F(SdlInputTest, DrivingKeysMapToTheirNames) {
  const std::pair<SDL_Keycode, host::Key> keys[] = {{SDLK_F1, host::Key::F1},       {SDLK_LEFT, host::Key::Left},
                                                    {SDLK_RIGHT, host::Key::Right}, {SDLK_UP, host::Key::Up},
                                                    {SDLK_DOWN, host::Key::Down},   {SDLK_w, host::Key::W},
                                                    {SDLK_a, host::Key::A},         {SDLK_s, host::Key::S},
                                                    {SDLK_d, host::Key::D},         {SDLK_RETURN, host::Key::Return}};
  for (auto [sdl, key] : keys) {
    Key(SDL_KEYDOWN, sdl);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(key)) << host::KeyName(key);
    // Released again so that the next key is tested with none held.
    Key(SDL_KEYUP, sdl);
    Frame();
  }
}

TEST_F(SdlInputTest, MouseIsInPixelsFromTheBottomLeft) {
  MouseMotion(160, 90);  // window units, from the top-left
  Frame();
  // Window units are doubled to pixels and y is flipped: 160 becomes 320, and 90 becomes 180 from
  // the top, which is 540 from the bottom.
  EXPECT_EQ(Input::mousePosition(), Vec2(320, 720 - 180));
}

TEST_F(SdlInputTest, LeftDragEmulatesOneTouch) {
  MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
  // 100 window units are 200 pixels, and 720 - 200 = 520 from the bottom.
  EXPECT_EQ(Input::touches()[0].position, Vec2(200, 520));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  MouseMotion(120, 100);
  Frame();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
  // The 20 units moved to the right are reported as 40 pixels.
  EXPECT_EQ(Input::touches()[0].deltaPosition, Vec2(40, 0));
  MouseButton(SDL_MOUSEBUTTONUP, 120, 100);
  // The touch stays listed for one frame as Ended, so that game code can see the release, and is
  // gone in the next.
  Frame();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, MouseEventsMadeFromFingersAddNoSecondTouch) {
  Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  // In window units this is the same place as the finger, (640, 180) in pixels from the top. The
  // position cannot tell the two apart, so the count is what shows a duplicate.
  MouseButton(SDL_MOUSEBUTTONDOWN, 320, 90, SDL_TOUCH_MOUSEID);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].position, Vec2(640, 540));
}

TEST_F(SdlInputTest, FingersGetTheSmallestFreeIds) {
  Finger(SDL_FINGERDOWN, 1001, 0.1f, 0.1f);
  Finger(SDL_FINGERDOWN, 1002, 0.9f, 0.1f);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::touches()[0].fingerId, 0);
  EXPECT_EQ(Input::touches()[1].fingerId, 1);
  Finger(SDL_FINGERUP, 1001, 0.1f, 0.1f);
  // The first frame reports the touch as ended and the second drops it, which frees id 0 before
  // the next finger lands.
  Frame();
  Frame();
  Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // The new touch comes second although its id is 0: the older finger keeps its place in the list.
  // An id is therefore not an index into touches().
  EXPECT_EQ(Input::touches()[1].fingerId, 0) << "the released id is used again";
}

TEST_F(SdlInputTest, TypedTextArrivesAsUtf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The last two bytes encode one letter, so they must arrive unsplit and unchanged.
  std::strcpy(e.text.text, "Zo\xC3\xAB");
  translator_.Handle(e);
  Frame();
  EXPECT_EQ(Input::inputString(), "Zo\xC3\xAB");
}

TEST_F(SdlInputTest, LosingFocusOrMinimisingIsSeenForOneFrameAndComingBackResumesNothing) {
  for (Uint8 away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = away;
    translator_.Handle(e);
    Frame();
    EXPECT_TRUE(Input::focusLostThisFrame()) << int(away);
    EXPECT_FALSE(Input::hasFocus());
    Frame();
    EXPECT_FALSE(Input::focusLostThisFrame()) << "once, not every frame";
    // Reuses the event with only its kind changed. Focus has to come back before the next pass, or
    // the next loss would not be a change.
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    translator_.Handle(e);
    Frame();
    EXPECT_TRUE(Input::hasFocus());
    EXPECT_FALSE(Input::focusLostThisFrame());
  }
}

}  // namespace

#pragma once
// The player's input as the game reads it. The platform backend (SDL events) or an automation
// script feeds it; the game asks it. State changes are collected between frames and become
// visible together when the frame begins, so "down this frame" means the same to every reader.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"

namespace host {

enum class Key {
  None, Escape, F1, Space, Return, Backspace, Tab,
  Left, Right, Up, Down, W, A, S, D, Q, E, R, P, F3,
  Count
};

std::optional<Key> KeyFromName(std::string_view name);  // "Escape", "F1", "Left", "W", ...
std::string_view KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};       // pixels, origin bottom-left
  Vec2 deltaPosition{0, 0};  // since the last frame
  TouchPhase phase = TouchPhase::Began;

  // The finger left the screen this frame (or the system took it away); gone by the next.
  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

class Input {
 public:
  // --- what the game reads ---
  static bool GetKeyDown(Key key);   // went down this frame
  static bool GetKey(Key key);       // held
  static bool GetKeyUp(Key key);
  // Host axes: "Horizontal" (keyboard, smoothed), "Mouse X", "Mouse Y" (pointer motion this frame).
  static float GetAxis(std::string_view name);
  static Vec2 mousePosition();       // pixels, origin bottom-left
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static int screenWidth();
  static int screenHeight();
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  static bool cursorVisible();
  static void SetCursorVisible(bool visible);
  static std::string inputString();  // text typed this frame (UTF-8)
  // The window lost the player's attention this frame (focus went elsewhere, or it was
  // minimised). The game pauses on it; nothing resumes by itself when focus comes back.
  static bool focusLostThisFrame();
  static bool hasFocus();
  // A key that something above the game (a full-screen ad) has answered: it reads as not
  // pressed for the rest of the frame.
  static void ConsumeKeyDown(Key key);

  // --- what the platform and scripts feed (applied at the next BeginFrame) ---
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  static void TapKey(Key key);       // down and up within one frame
  static void MoveMouse(Vec2 position);
  static void SetMouseButton(int button, bool down);
  static void TouchEvent(int fingerId, TouchPhase phase, Vec2 position);
  static void TypeText(std::string_view utf8);
  static void SetScreenSize(int width, int height);
  static void SetFocus(bool focused);
  // Holds a named axis at a value for the given unscaled seconds (scripts: "hold Vertical 1 5").
  static void HoldAxis(std::string_view name, float value, float seconds);
  static std::optional<float> HeldAxis(std::string_view name);  // for VirtualInput and GetAxis

  // --- engine side ---
  static void BeginFrame(float unscaledDeltaTime);
  static void Reset();
};

}  // namespace host

#pragma once
// The level's pause and slow-motion switching: from this frame's keys and focus, which of the
// four time changes the level makes, and in which order. The level keeps the two flags and does
// what each change means (clicks, cursor, menu, time scale, sound); this file only decides.
//
// Pause and slow motion never hold together: Escape is ignored in slow motion, F1 while paused,
// and a lost focus ends slow motion before it pauses.

namespace race {

/// What the player did this frame. Each is asked only when it matters, after the change before
/// it was made: a pause can show a full-screen ad, and the ad may answer a key.
class TimeKeys {
 public:
  virtual ~TimeKeys() = default;
  virtual bool FocusLost() = 0;   ///< the window lost focus or was minimised
  virtual bool EscapeDown() = 0;  ///< Escape went down
  virtual bool F1Down() = 0;      ///< F1 went down
};

/// The four time changes, carried out by the level.
class TimeChanges {
 public:
  virtual ~TimeChanges() = default;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void EnterSlowMotion() = 0;
  virtual void ExitSlowMotion() = 0;
};

/// The level's two time flags, owned by the level and updated here before each change is made.
struct TimeModes {
  bool& isPaused;
  bool& isSlowMotion;
};

/// Applies this frame's keys: first a lost focus, then Escape, then F1, each seeing the flags
/// the one before left (a lost focus and Escape in the same frame pause and resume again).
void SwitchTimeModes(TimeModes modes, TimeKeys& keys, TimeChanges& changes);

}  // namespace race

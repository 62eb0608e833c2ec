/*
 * Turns one frame's key and focus answers into calls on TimeChanges, writing the two flags through
 * the references in TimeModes, so the level sees each switch at once.
 */
#include "race/pause_control.h"

namespace race {
namespace {

using Change = void (TimeChanges::*)();

// Flips the flag first, so the change already sees the state it brings about.
void Toggle(bool& flag, TimeChanges& changes, Change turnOn, Change turnOff) {
  flag = !flag;
  (changes.*(flag ? turnOn : turnOff))();
}

// Needs an unpaused game: the last toggle would otherwise resume it.
void PauseOnFocusLoss(TimeModes modes, TimeChanges& changes) {
  if (modes.isSlowMotion) {
    Toggle(modes.isSlowMotion, changes, &TimeChanges::EnterSlowMotion, &TimeChanges::ExitSlowMotion);
  }
  Toggle(modes.isPaused, changes, &TimeChanges::Pause, &TimeChanges::Resume);
}

}  // namespace

void SwitchTimeModes(TimeModes modes, TimeKeys& keys, TimeChanges& changes) {
  if (!modes.isPaused && keys.FocusLost()) PauseOnFocusLoss(modes, changes);
  if (!modes.isSlowMotion && keys.EscapeDown()) {
    Toggle(modes.isPaused, changes, &TimeChanges::Pause, &TimeChanges::Resume);
  }
  // Reads the flag afresh: an Escape that has just resumed the game lets F1 through, one that has
  // just paused it blocks F1.
  if (!modes.isPaused && keys.F1Down()) {
    Toggle(modes.isSlowMotion, changes, &TimeChanges::EnterSlowMotion, &TimeChanges::ExitSlowMotion);
  }
}

}  // namespace race

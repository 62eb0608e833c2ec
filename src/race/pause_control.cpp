#include "race/pause_control.h"

namespace race {
namespace {

void PauseOnFocusLoss(TimeModes modes, TimeChanges& changes) {
  if (modes.isSlowMotion) {
    modes.isSlowMotion = false;
    changes.ExitSlowMotion();
  }
  modes.isPaused = true;
  changes.Pause();
}

void TogglePause(TimeModes modes, TimeChanges& changes) {
  const bool wasPaused = modes.isPaused;
  modes.isPaused = !wasPaused;
  if (wasPaused) {
    changes.Resume();
  } else {
    changes.Pause();
  }
}

void ToggleSlowMotion(TimeModes modes, TimeChanges& changes) {
  const bool wasSlow = modes.isSlowMotion;
  modes.isSlowMotion = !wasSlow;
  if (wasSlow) {
    changes.ExitSlowMotion();
  } else {
    changes.EnterSlowMotion();
  }
}

}  // namespace

void SwitchTimeModes(TimeModes modes, TimeKeys& keys, TimeChanges& changes) {
  if (!modes.isPaused && keys.FocusLost()) PauseOnFocusLoss(modes, changes);
  if (!modes.isSlowMotion && keys.EscapeDown()) TogglePause(modes, changes);
  if (!modes.isPaused && keys.F1Down()) ToggleSlowMotion(modes, changes);
}

}  // namespace race

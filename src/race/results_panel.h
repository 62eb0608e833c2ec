#pragma once
// The results panel of a finished race: the win or lose banner over its background and the four
// cash lines. The race director decides the outcome and pays the reward; this fills the panel.

#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/ui/text.h"

namespace race {

struct ResultsPanel {
  host::Ref<host::SceneObject> youWin;
  host::Ref<host::SceneObject> youLose;
  host::Ref<host::SceneObject> background;
  host::Ref<host::Text> timerText;  ///< the survival timer, hidden under the panel
  host::Ref<host::Text> winCashText;
  host::Ref<host::Text> gamePlayText;
  host::Ref<host::Text> totalCashText;
  host::Ref<host::Text> checkPointCashText;
};

struct RaceOutcome {
  bool won = false;
  bool freeRide = false;
  int checkpoints = 0;  ///< checkpoints the player took first
};

// The win or lose banner over the background; the timer goes.
void ShowResultBanner(const ResultsPanel& panel, bool won);
// Fills and shows the four cash lines; returns the coins the race pays, which the total reads.
int ShowCashLines(const ResultsPanel& panel, const RaceOutcome& outcome);

}  // namespace race

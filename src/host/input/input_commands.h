#pragma once
// Script commands that play the player's hands:
//   key NAME                         tap a key ("Escape", "F1", "W", ...)
//   hold AXIS VALUE SECONDS          hold a driving axis at VALUE for SECONDS of real time
//   touch begin|move|end X Y [FINGER] a touch at canvas point X Y
//   pointer X Y                      move the mouse pointer to canvas point X Y
//   type TEXT                        type TEXT (the rest of the line) into the focused field

namespace host {

void RegisterInputCommands();

}  // namespace host

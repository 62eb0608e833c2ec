#pragma once
// Script commands that set up the player's saved state and the clock, as a support tool would:
//   set-store KEY VALUE     write VALUE under KEY: an integer when VALUE is one, else text
//                           (a double-quoted VALUE may hold spaces; "" writes the empty text)
//   clock-offset SECONDS    from now on the wall clock reads SECONDS ahead of the real time
//                           (negative: behind), as --clock-offset does from the start
//   expect-store KEY VALUE  the value under KEY reads VALUE (a key never written reads as 0 or "")

namespace host {

void RegisterStoreCommands();

}  // namespace host

#pragma once
// Script command of the house ads:
//   close-ad    close the full-screen ad, as the player taps its close button

namespace host {

void RegisterAdCommands();

}  // namespace host

#pragma once
// Script commands that check the screenshots a script took, so a run can tell a real frame of
// the game from a black, frozen or garbled one:
//   expect-picture FILE scene|sky             drawn like a scene / sky at the top over the ground
//   expect-picture-color FILE X0 Y0 X1 Y1 R G B TOLERANCE
//                                             a region (fractions of the picture from the
//                                             top-left) has this mean colour (0..255)
//   expect-pictures-differ FILE_A FILE_B MIN  the mean difference is at least MIN (0..255)
// Runs that draw no pictures (headless) skip them with a log line, as they skip screenshots.

namespace host {

void RegisterPictureCommands();

}  // namespace host

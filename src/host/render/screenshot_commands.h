#pragma once
// Script command of the renderer:
//   screenshot FILE    write a PNG of the next rendered frame (skipped, with a line in the log,
//                      in runs that draw nothing)

namespace host {

void RegisterScreenshotCommands();

}  // namespace host

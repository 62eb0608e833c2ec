#pragma once
// Makes the window and offscreen backends (and the "screenshot FILE" script command) known to
// the application. main() calls this once before running.

namespace host {

void RegisterGraphicalBackends();

}  // namespace host

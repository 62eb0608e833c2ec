#pragma once
// Opens what the window, audio and ads need for a run of the application: the user interface
// modules, the audio device (silent when headless), the ad service (house ads, or none with
// --no-ads). Everything is closed again when the application ends.

namespace host {

class Application;

void InstallHostServices(Application& application);

}  // namespace host

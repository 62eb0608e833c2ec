#pragma once
// What the game asks of the platform: quitting, opening a URL, the application's identifier.

#include <functional>
#include <string>
#include <string_view>

namespace host {

class Platform {
 public:
  static void Quit(int exitCode = 0);
  static bool QuitRequested();
  static int ExitCode();
  static void OpenURL(std::string_view url);  // headless and offscreen runs only log it
  static const std::string& ApplicationId();
  static void SetApplicationId(std::string id);
  // The backend that really opens URLs (the window backend); unset means log only.
  static void SetUrlOpener(std::function<void(std::string_view)> opener);
  static void Reset();
};

}  // namespace host

#pragma once
// Starts and stops the platform's text input (SDL text events, the phone's keyboard) while an
// input field has focus. The window backend installs the handler; without one nothing happens
// and scripts type through Input::TypeText.

#include <functional>

namespace host {

class TextInput {
 public:
  static void SetHandler(std::function<void(bool active)> handler);
  static void Start();
  static void Stop();
  static bool active();
  static void Reset();  // stops and forgets the handler
};

}  // namespace host

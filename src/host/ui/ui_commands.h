#pragma once
// Script commands of the user interface:
//   click PATH              press the button (or focus the input field) at PATH, as a tap would
//   try-click PATH          the same, but a refused press (hidden, disabled, not interactable)
//                           is logged instead of failing the script
//   expect-text PATH TEXT   the Text at PATH reads exactly TEXT (the rest of the line)

#include <string>

namespace host {

class Scene;

void RegisterUiCommands();

// The checks and the click of "click PATH"; the error message, empty on success.
std::string ClickAtPath(Scene& scene, const std::string& path);

}  // namespace host

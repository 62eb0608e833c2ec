/*
 * Lets scripts press and read the user interface by object path. The handlers take the current
 * scene, parse the rest of the script line and turn the result into a CommandOutcome. Both click
 * commands go through ClickAtPath, which reports by string: empty means the click happened,
 * anything else is the reason it did not. RegisterUiCommands must run before a script can use the
 * commands.
 */
#include "host/ui/ui_commands.h"

#include <fmt/format.h>

#include "host/automation/script.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_manager.h"
#include "host/ui/button.h"
#include "host/ui/input_field.h"
#include "host/ui/text.h"
#include "host/ui/ui_overlay.h"

namespace host {
namespace {

// Strips one surrounding pair and handles no escapes. The size test keeps a lone quote from
// counting as both ends; a pair with nothing between gives an empty string.
std::string Unquoted(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

// Splits "PATH REST..." where PATH may be double-quoted to hold spaces.
std::pair<std::string, std::string> FirstAndRest(const std::string& line) {
  // `end` is one past the path. For "A B" x y with the quotes typed, the closing quote is at 4, so
  // end is 5, the separator there is dropped and the rest is x y. Without a closing quote the
  // whole line is the path, opening quote included.
  size_t end = 0;
  if (!line.empty() && line.front() == '"') {
    end = line.find('"', 1);
    end = end == std::string::npos ? line.size() : end + 1;
  } else {
    end = line.find(' ');
    if (end == std::string::npos) end = line.size();
  }
  std::string rest = end < line.size() ? line.substr(end + 1) : "";
  return {Unquoted(line.substr(0, end)), rest};
}

// The object at a path, or the reason there is none to act on.
SceneObject* ShownObject(Scene& scene, const std::string& path, std::string& error) {
  SceneObject* object = scene.FindByPath(path);
  if (!object) {
    error = fmt::format("no object at path '{}'", path);
  } else if (!object->activeInHierarchy()) {
    error = fmt::format("'{}' is hidden (not active)", path);
    object = nullptr;
  }
  return object;
}

CommandOutcome Click(const ScriptLine& line) {
  Scene* scene = SceneManager::Current().current();
  if (!scene) return CommandOutcome::Fail("no scene is loaded");
  const std::string error = ClickAtPath(*scene, Unquoted(line.rest));
  return error.empty() ? CommandOutcome::Done() : CommandOutcome::Fail(error);
}

// A press the game may refuse: a click that does not happen is logged, not a failure, so a
// script can press twice and then check what came of it. A wrong path still fails.
CommandOutcome TryClick(const ScriptLine& line) {
  Scene* scene = SceneManager::Current().current();
  if (!scene) return CommandOutcome::Fail("no scene is loaded");
  const std::string path = Unquoted(line.rest);
  // Looked up here because ClickAtPath reports a wrong path and a refusal alike, as text. Past
  // this point every reason is only logged, including an object without a button.
  if (!scene->FindByPath(path)) return CommandOutcome::Fail(fmt::format("no object at path '{}'", path));
  const std::string refusal = ClickAtPath(*scene, path);
  if (!refusal.empty()) LogWarning("UI: click refused: " + refusal);
  return CommandOutcome::Done();
}

CommandOutcome ExpectText(const ScriptLine& line) {
  Scene* scene = SceneManager::Current().current();
  if (!scene) return CommandOutcome::Fail("no scene is loaded");
  const auto [path, rest] = FirstAndRest(line.rest);
  // Quoting the expected text keeps its leading or trailing spaces visible in the script, and an
  // empty pair expects an empty label. Unlike a click, this check also reads hidden objects.
  const std::string expected = Unquoted(rest);
  SceneObject* object = scene->FindByPath(path);
  if (!object) return CommandOutcome::Fail(fmt::format("no object at path '{}'", path));
  const Text* text = object->GetComponent<Text>();
  if (!text) return CommandOutcome::Fail(fmt::format("'{}' has no Text", path));
  if (text->text != expected) {
    return CommandOutcome::Fail(fmt::format("expected '{}' to read '{}', found '{}'", path, expected, text->text));
  }
  return CommandOutcome::Done();
}

}  // namespace

std::string ClickAtPath(Scene& scene, const std::string& path) {
  std::string error;
  SceneObject* object = ShownObject(scene, path, error);
  if (!object) return error;
  // The click below calls the component directly instead of sending a pointer press, so the modal
  // overlay has to be respected here.
  if (UiOverlays::AnyModal()) {
    return fmt::format("a full-screen ad covers '{}'; close it first with 'close-ad'", path);
  }
  // An object with an input field never reaches the button code, even when the field refuses.
  if (auto* field = object->GetComponent<InputField>()) {
    if (!field->enabled()) return fmt::format("the input field '{}' is disabled", path);
    if (!field->interactable) return fmt::format("the input field '{}' is not interactable", path);
    field->ActivateInputField();
    return {};
  }
  Button* button = object->GetComponent<Button>();
  if (!button) return fmt::format("'{}' has no button", path);
  if (!button->enabled()) return fmt::format("the button '{}' is disabled", path);
  if (!button->interactable) return fmt::format("the button '{}' is not interactable", path);
  // A tap elsewhere ends an edit, then the button runs the routine a released tap runs.
  if (InputField* focused = InputField::focused()) focused->DeactivateInputField();
  button->OnPointerClick();
  return {};
}

void RegisterUiCommands() {
  ScriptCommands::Register("click", -1, "click PATH", Click);
  ScriptCommands::Register("try-click", -1, "try-click PATH", TryClick);
  ScriptCommands::Register("expect-text", -1, "expect-text PATH TEXT", ExpectText);
}

}  // namespace host

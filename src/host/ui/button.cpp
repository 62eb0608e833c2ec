#include "host/ui/button.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace host {

void ButtonClickedEvent::AddListener(std::function<void()> action, std::string name) {
  listeners_.push_back({std::move(action), std::move(name)});
}

void ButtonClickedEvent::RemoveAllListeners() { listeners_.clear(); }

void ButtonClickedEvent::Invoke() const {
  // An action may rebind the button (or hide its panel); the actions bound at the click run.
  const std::vector<Listener> bound = listeners_;
  for (const Listener& listener : bound) {
    // Calling an empty std::function throws std::bad_function_call, so a listener without an
    // action is skipped.
    if (listener.action) listener.action();
  }
}

// Names come in binding order, including those of listeners with an empty action.
std::vector<std::string> ButtonClickedEvent::listenerNames() const {
  std::vector<std::string> names;
  names.reserve(listeners_.size());
  for (const Listener& listener : listeners_) names.push_back(listener.name);
  return names;
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  // Counted before the actions run, so the click stays counted even if one throws.
  ++clickCount_;
  Log("UI: click " + gameObject().Path());
  onClick.Invoke();
  return true;
}

void Button::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

std::vector<Button*> CollectButtons(SceneObject& root) { return root.GetComponentsInChildren<Button>(false); }

}  // namespace host

#pragma once
// A push button: a press released over the same button runs its bound actions in order.

#include <functional>
#include <string>
#include <vector>

#include "host/ui/selectable.h"

namespace host {

class SceneObject;

// The actions bound to a button, each with a name for logs and dumps ("MainMenu.StartLevel").
class ButtonClickedEvent {
 public:
  void AddListener(std::function<void()> action, std::string name = {});
  void RemoveAllListeners();
  void Invoke() const;
  size_t listenerCount() const { return listeners_.size(); }
  std::vector<std::string> listenerNames() const;

 private:
  struct Listener {
    std::function<void()> action;
    std::string name;
  };
  std::vector<Listener> listeners_;
};

class Button final : public Selectable {
  DL_COMPONENT(Button)
 public:
  ButtonClickedEvent onClick;
  bool cancel = false;  ///< Escape (a controller's B) presses it while it can be reached: "back", "close"
  bool submit = false;  ///< Enter presses it while no other button has the focus, and from a text field: "save", "quit"

  // Runs the bound actions when the button is interactable; false (and nothing runs) otherwise.
  bool Click();
  void OnPointerClick() override { Click(); }

  int clickCount() const { return clickCount_; }  ///< completed clicks, for tests and dumps
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("interactable", self.interactable);
    visit("onClick", self.onClick.listenerNames());
    visit("clickCount", self.clickCount_);
  }

 private:
  int clickCount_ = 0;
};

// Every button under `root` (root included) on an active object, in hierarchy order; buttons
// of inactive objects are left out, disabled button components are kept.
std::vector<Button*> CollectButtons(SceneObject& root);

}  // namespace host

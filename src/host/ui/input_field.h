#pragma once
// A single-line text entry. A press focuses it (and starts the platform's text input, the
// on-screen keyboard on a phone); typed text arrives through Input::inputString() while it is
// focused. The limit counts characters (code points), never cutting a multi-byte character;
// Backspace removes the last whole character; Return or a press elsewhere ends the edit.

#include <string>

#include "host/core/object.h"
#include "host/ui/selectable.h"

namespace host {

class Text;

class InputField final : public Selectable {
  DL_COMPONENT(InputField)
 public:
  std::string text;           ///< UTF-8 content
  int characterLimit = 0;     ///< most characters kept; 0 means no limit
  Ref<Text> textComponent;    ///< shows `text`
  Ref<Text> placeholder;      ///< shown while `text` is empty

  bool isFocused() const { return focused_; }
  static InputField* focused();  ///< the field typing goes to, if any
  void ActivateInputField();    // focus: typing goes here
  void DeactivateInputField();  // end the edit
  // Sets the content through the limit, as typing it would.
  void SetTextWithoutNotify(std::string_view value);

  void OnPointerClick() override {}
  void OnPointerDown() override { ActivateInputField(); }
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("text", self.text);
    visit("characterLimit", self.characterLimit);
    visit("interactable", self.interactable);
    visit("isFocused", self.focused_);
    visit("textComponent", self.textComponent);
    visit("placeholder", self.placeholder);
  }

  // The typing rules on their own: append within the limit, remove the last character.
  static std::string AppendWithinLimit(std::string current, std::string_view typed, int limit);
  static std::string RemoveLastCharacter(std::string current);

 protected:
  bool ShowsSelected() const override { return focused_; }

 private:
  void RefreshLabels() const;
  bool focused_ = false;
};

}  // namespace host

#include "host/ui/input_field.h"

#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/render/utf8.h"
#include "host/ui/text.h"
#include "host/ui/text_input.h"

namespace host {
namespace {

Ref<InputField>& focusedField() {
  static Ref<InputField> field;
  return field;
}

constexpr char kBackspace = '\b';

}  // namespace

// Works through the typed text in order, so a backspace inside it frees room for what follows.
// With limit 3, "ab" and typed "c\bde" go to "abc", back to "ab", then "abd"; "e" no longer fits
// and ends the loop.
std::string InputField::AppendWithinLimit(std::string current, std::string_view typed, int limit) {
  size_t count = utf8::CountCharacters(current);
  for (size_t at = 0; at < typed.size();) {
    if (typed[at] == kBackspace) {
      current = RemoveLastCharacter(std::move(current));
      // Counted afresh rather than decremented: a backspace on empty text removes nothing, and an
      // unsigned count would wrap below zero.
      count = utf8::CountCharacters(current);
      ++at;
      continue;
    }
    const size_t length = utf8::CharacterLength(typed, at);
    const bool control = length == 1 && static_cast<unsigned char>(typed[at]) < 0x20;
    if (length == 0 || control) {  // malformed bytes and control characters are dropped
      ++at;
      continue;
    }
    if (limit > 0 && count >= static_cast<size_t>(limit)) break;
    current.append(typed.substr(at, length));
    ++count;
    at += length;
  }
  return current;
}

std::string InputField::RemoveLastCharacter(std::string current) {
  current.erase(utf8::LastCharacterStart(current));
  return current;
}

InputField* InputField::focused() { return focusedField().Get(); }

void InputField::ActivateInputField() {
  if (!IsInteractable() || focused_) return;
  // The previous field must let go first. Its deactivation stops the text input, which would undo
  // the Start below if it came later.
  if (InputField* previous = focused()) previous->DeactivateInputField();
  focused_ = true;
  focusedField() = this;
  TextInput::Start();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  // Only the field named by the shared reference may stop the text input, so ending one field's
  // edit cannot cut off another's.
  if (focusedField() == Ref<InputField>(this)) {
    focusedField() = nullptr;
    TextInput::Stop();
  }
}

void InputField::SetTextWithoutNotify(std::string_view value) { text = AppendWithinLimit({}, value, characterLimit); }

void InputField::Update() {
  if (!focused_) return;
  // Tested before the input is read, so a field disabled during an edit takes none of this frame's
  // typing.
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const std::string typed = Input::inputString();
  if (!typed.empty()) text = AppendWithinLimit(std::move(text), typed, characterLimit);
  if (Input::GetKeyDown(Key::Backspace)) text = RemoveLastCharacter(std::move(text));
  if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  RefreshLabels();
}

// Called on each LateUpdate, so a direct write to the public text member shows up as well.
void InputField::RefreshLabels() const {
  if (Text* label = textComponent.Get()) label->text = text;
  if (Text* hint = placeholder.Get()) {
    const bool show = text.empty();
    if (hint->gameObject().activeSelf() != show) hint->gameObject().SetActive(show);
  }
}

// Ends the edit along with the component; otherwise a disabled field would stay the shared focus
// and the text input would stay on.
void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

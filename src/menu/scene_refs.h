#pragma once
// Small null-tolerant steps on editor references: the menu's panels and buttons are wired by
// the scene, and a reference the scene left unset (or whose target is gone) is simply skipped.

#include <cstddef>
#include <string>
#include <vector>

#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace menu {

using host::SetShown;  // objects; the overload below takes buttons

inline void SetShown(const host::Ref<host::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

inline void SetInteractable(const host::Ref<host::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

inline void SetLabel(const host::Ref<host::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Entry `index` of an editor list, or null when the list is shorter.
template <class T>
host::Ref<T> Entry(const std::vector<host::Ref<T>>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)];
}

}  // namespace menu

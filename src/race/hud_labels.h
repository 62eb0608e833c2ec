#pragma once
// Writing the race's heads-up labels: a label that is not wired in the level is left alone.

#include <string>

#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/ui/text.h"

namespace race {

inline void SetLabel(const host::Ref<host::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Shows or hides the label's object.
inline void SetLabelShown(const host::Ref<host::Text>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

}  // namespace race

#include "scenes/level1/level1_flow_widgets.h"

#include <utility>

namespace scenes {

host::Button& FlowUi::Action(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                             host::Vec2 size, std::string caption, host::Color face, float fontSize) const {
  // A touch darker while held, so a thumb sees its press.
  const ButtonLook look{layout.cornerRadius * 0.75f, fontSize, palette.text, {0.78f, 0.78f, 0.78f, 1}};
  return StyledButton(parent, std::move(name), anchor, position, size, std::move(caption), face, look);
}

}  // namespace scenes

#include "scenes/level1/level1_flow_widgets.h"

#include <utility>

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"

namespace scenes {

host::Image& FlowUi::Card(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                          host::Vec2 size, host::Color color, float radius, bool blocksTouches) const {
  host::SceneObject& object = host::MakeBox(scene, parent, std::move(name), anchor, position, size);
  host::Image& image = object.AddComponent<host::Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = blocksTouches;
  return image;
}

host::Text& FlowUi::Label(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                          host::Vec2 size, std::string text, float fontSize, host::Color color) const {
  host::Text& label = host::MakeText(scene, parent, std::move(name), anchor, position, size, std::move(text), fontSize);
  label.color = color;
  return label;
}

host::Button& FlowUi::Action(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                             host::Vec2 size, std::string caption, host::Color face, float fontSize) const {
  host::Button& button =
      host::MakeButton(scene, parent, std::move(name), anchor, position, size, std::move(caption), face);
  if (auto* image = button.gameObject().GetComponent<host::Image>()) image->cornerRadius = layout.cornerRadius * 0.75f;
  if (host::Transform* caption_ = button.transform().Find("Text")) {
    if (auto* text = caption_->gameObject().GetComponent<host::Text>()) {
      text->fontSize = fontSize;
      text->color = palette.text;
    }
  }
  // A touch darker while held, so a thumb sees its press.
  button.colors.pressedColor = {0.78f, 0.78f, 0.78f, 1};
  return button;
}

}  // namespace scenes

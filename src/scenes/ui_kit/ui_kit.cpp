/*
 * Creates cards, labels and buttons through the host's builder functions, then sets their look on
 * the components that come back. Each method adds one element under the given parent in the kit's
 * scene and returns its component by reference, so a caller can go on adjusting it.
 */
#include "scenes/ui_kit/ui_kit.h"

#include <utility>

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"

namespace scenes {

host::Image& UiKit::Card(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                         host::Vec2 size, host::Color color, float radius, bool blocksTouches) const {
  host::SceneObject& object = host::MakeBox(scene, parent, std::move(name), anchor, position, size);
  host::Image& image = object.AddComponent<host::Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = blocksTouches;
  return image;
}

host::Text& UiKit::Label(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                         host::Vec2 size, std::string text, float fontSize, host::Color color,
                         host::TextAnchor alignment) const {
  host::Text& label = host::MakeText(scene, parent, std::move(name), anchor, position, size, std::move(text), fontSize);
  label.color = color;
  label.alignment = alignment;
  return label;
}

host::Button& UiKit::StyledButton(host::SceneObject& parent, std::string name, host::Vec2 anchor,
                                  host::Vec2 position, host::Vec2 size, std::string caption, host::Color face,
                                  const ButtonLook& look) const {
  host::Button& button =
      host::MakeButton(scene, parent, std::move(name), anchor, position, size, std::move(caption), face);
  // The face and the caption are looked up and tested; if one is not found, its part of the look
  // is skipped and the button is still returned.
  if (auto* image = button.gameObject().GetComponent<host::Image>()) image->cornerRadius = look.cornerRadius;
  // Found by name, so "Text" must match what MakeButton calls the caption's object. The parameter
  // caption has already been moved from here.
  if (host::Transform* caption_ = button.transform().Find("Text")) {
    if (auto* text = caption_->gameObject().GetComponent<host::Text>()) {
      text->fontSize = look.fontSize;
      text->color = look.caption;
    }
  }
  button.colors.pressedColor = look.pressed;
  return button;
}

}  // namespace scenes

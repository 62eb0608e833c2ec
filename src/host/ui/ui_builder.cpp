/*
 * Builds interface objects in layers: MakeElement creates a child with a RectTransform, MakeBox
 * places it, and the text, button and input field helpers add their components to such a box.
 * MakePanel goes from MakeElement straight to a stretched rect. Each element needs an existing
 * parent object, so a canvas from MakeCanvas normally comes first. Names and texts arrive by value
 * and are moved onward, so a parameter must not be read again after its move.
 */
#include "host/ui/ui_builder.h"

#include <utility>

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/input_field.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"

namespace host {

// Looks before it adds, so repeated calls on one object reach the same rect. MakeBox and MakePanel
// rely on this, since MakeElement has already added one.
RectTransform& RectOf(SceneObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
  return object.AddComponent<RectTransform>();
}

SceneObject& MakeCanvas(Scene& scene, std::string name, int sortingOrder) {
  SceneObject& object = scene.CreateObject(std::move(name));
  object.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return object;
}

SceneObject& MakeElement(Scene& scene, SceneObject& parent, std::string name) {
  SceneObject& object = scene.CreateObject(std::move(name), &parent.transform());
  RectOf(object);
  return object;
}

SceneObject& MakeBox(Scene& scene, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  SceneObject& object = MakeElement(scene, parent, std::move(name));
  RectOf(object).SetAnchoredBox(anchor, position, size);
  return object;
}

Image& MakePanel(Scene& scene, SceneObject& parent, std::string name, Color color) {
  SceneObject& object = MakeElement(scene, parent, std::move(name));
  RectOf(object).Stretch();
  Image& image = object.AddComponent<Image>();
  image.color = color;
  return image;
}

Text& MakeText(Scene& scene, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
               std::string text, float fontSize) {
  SceneObject& object = MakeBox(scene, parent, std::move(name), anchor, position, size);
  Text& label = object.AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}

Button& MakeButton(Scene& scene, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string label, Color face) {
  SceneObject& object = MakeBox(scene, parent, std::move(name), anchor, position, size);
  Image& image = object.AddComponent<Image>();
  image.color = face;
  image.cornerRadius = 12;
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &image;
  // The caption is a child of the button's object and stretches with it. Its font size and
  // alignment are not set here, so they stay at the Text component's defaults.
  SceneObject& caption = MakeElement(scene, object, "Text");
  RectOf(caption).Stretch({8, 4}, {8, 4});
  Text& text = caption.AddComponent<Text>();
  text.text = std::move(label);
  return button;
}

InputField& MakeInputField(Scene& scene, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                           Vec2 size, std::string placeholderText, int characterLimit) {
  SceneObject& object = MakeBox(scene, parent, std::move(name), anchor, position, size);
  Image& image = object.AddComponent<Image>();
  image.cornerRadius = 8;
  InputField& field = object.AddComponent<InputField>();
  field.targetGraphic = &image;
  field.characterLimit = characterLimit;

  // Gives both children the same margins and alignment, so typed text starts where the placeholder
  // does. It captures by reference and must not outlive this call.
  auto addLabel = [&](std::string labelName, Color color) -> Text& {
    SceneObject& child = MakeElement(scene, object, std::move(labelName));
    RectOf(child).Stretch({16, 4}, {16, 4});
    Text& text = child.AddComponent<Text>();
    text.color = color;
    text.alignment = TextAnchor::MiddleLeft;
    return text;
  };
  Text& placeholder = addLabel("Placeholder", {0.5f, 0.5f, 0.5f, 1});
  placeholder.text = std::move(placeholderText);
  field.placeholder = &placeholder;
  field.textComponent = &addLabel("Text", {0.1f, 0.1f, 0.1f, 1});
  return field;
}

}  // namespace host

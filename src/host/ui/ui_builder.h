#pragma once
// Shorthands for scene builders that lay out user interfaces in code, the way an editor would.
//   SceneObject& hud = MakeCanvas(scene, "HUD Canvas");
//   Button& pause = MakeButton(scene, hud, "Pause", {1, 1}, {-60, -60}, {90, 90}, "II");

#include <string>

#include "host/math/math.h"
#include "host/ui/color.h"

namespace host {

class Scene;
class SceneObject;
class Button;
class Image;
class InputField;
class Text;
class RectTransform;

SceneObject& MakeCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// An empty element: a scene object with a RectTransform under `parent`.
SceneObject& MakeElement(Scene& scene, SceneObject& parent, std::string name);
// A box of `size` canvas units whose centre sits at `position` from the anchor point.
SceneObject& MakeBox(Scene& scene, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
// A panel filling its parent, with an image of the colour.
Image& MakePanel(Scene& scene, SceneObject& parent, std::string name, Color color);
Text& MakeText(Scene& scene, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
               std::string text, float fontSize = 28);
// A button with an image face and a centred label child named "Text".
Button& MakeButton(Scene& scene, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string label, Color face = {0.95f, 0.55f, 0.15f, 1});
// An input field with its text and placeholder children ("Text", "Placeholder").
InputField& MakeInputField(Scene& scene, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                           Vec2 size, std::string placeholderText, int characterLimit = 0);

RectTransform& RectOf(SceneObject& object);  // the object's RectTransform (added when missing)

}  // namespace host

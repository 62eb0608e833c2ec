#pragma once
// The pieces both scenes build their screens from: rounded cards, labels and buttons, placed by
// the anchor points of their parent rectangle. A scene's own builder (MenuUi, FlowUi) derives
// from UiKit and dresses these in its palette and layout.

#include <string>

#include "host/math/math.h"
#include "host/render/draw_list.h"
#include "host/ui/color.h"

namespace host {
class Button;
class Image;
class Scene;
class SceneObject;
class Text;
}  // namespace host

namespace scenes {

// Anchor points of the parent rectangle.
namespace anchors {
inline const host::Vec2 kCenter{0.5f, 0.5f};
inline const host::Vec2 kTopLeft{0, 1};
inline const host::Vec2 kTopRight{1, 1};
inline const host::Vec2 kTop{0.5f, 1};
inline const host::Vec2 kLeft{0, 0.5f};
inline const host::Vec2 kRight{1, 0.5f};
inline const host::Vec2 kBottomLeft{0, 0};
inline const host::Vec2 kBottomRight{1, 0};
inline const host::Vec2 kBottom{0.5f, 0};
}  // namespace anchors

// The colour with full alpha: cards that must hide what is under them.
inline host::Color Opaque(host::Color c) { return {c.r, c.g, c.b, 1.0f}; }

// How a scene dresses its buttons.
struct ButtonLook {
  float cornerRadius;   ///< of the face, canvas units
  float fontSize;       ///< of the caption
  host::Color caption;  ///< the caption's colour
  host::Color pressed;  ///< tint of the face while held, so a thumb sees its press
};

class UiKit {
 public:
  explicit UiKit(host::Scene& target) : scene(target) {}

  host::Scene& scene;

  // A rounded, filled box; `blocksTouches` false lets presses through to what is under it.
  host::Image& Card(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                    host::Vec2 size, host::Color color, float radius, bool blocksTouches = true) const;
  host::Text& Label(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                    host::Vec2 size, std::string text, float fontSize, host::Color color,
                    host::TextAnchor alignment = host::TextAnchor::MiddleCenter) const;
  // A button with a rounded face and a centred caption child named "Text".
  host::Button& StyledButton(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                             host::Vec2 size, std::string caption, host::Color face, const ButtonLook& look) const;
};

}  // namespace scenes

#pragma once
// The menu's look in one place: builders for its cards, labels, buttons and little drawn icons
// in the palette and layout of assets/main_menu.toml, so every panel speaks the same language.

#include <string>

#include "host/math/math.h"
#include "host/ui/color.h"
#include "host/ui/draw_list.h"
#include "scenes/main_menu/main_menu_config.h"
#include "scenes/main_menu/showroom_looks.h"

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

// The colour at full opacity: modal cards hide what lies behind them.
inline host::Color Opaque(host::Color c) { return {c.r, c.g, c.b, 1.0f}; }

class MenuUi {
 public:
  MenuUi(host::Scene& target, const MainMenuConfig& settings, const ShowroomLooks& bikes)
      : scene(target), palette(settings.palette), layout(settings.layout), config(settings), looks(bikes) {}

  host::Scene& scene;
  const MenuPalette& palette;
  const MenuLayout& layout;
  const MainMenuConfig& config;
  const ShowroomLooks& looks;  ///< the bikes' paints, for the paint buttons

  // An empty element filling its parent: a group of controls shown and hidden together.
  host::SceneObject& Group(host::SceneObject& parent, std::string name) const;
  // A rounded, filled rectangle; `blocksTouches` false lets presses through to what is under it.
  host::Image& Card(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                    host::Vec2 size, host::Color color, float radius, bool blocksTouches = true) const;
  // A full-screen shade behind a modal panel; it swallows presses meant for what lies beneath.
  host::Image& Shade(host::SceneObject& parent, std::string name) const;
  host::Text& Label(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                    host::Vec2 size, std::string text, float fontSize, host::Color color,
                    host::TextAnchor alignment = host::TextAnchor::MiddleCenter) const;
  // A button with a rounded face and a centred caption child named "Text".
  host::Button& Action(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                       host::Vec2 size, std::string caption, host::Color face, float fontSize = 30) const;
  // A coin: a gold disc with a darker inner ring.
  host::SceneObject& Coin(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                          float diameter) const;
  // A treasure chest drawn from rounded boxes, `width` wide.
  host::SceneObject& Chest(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                           float width) const;
};

}  // namespace scenes

#pragma once
// The menu's look in one place: builders for its cards, labels, buttons and little drawn icons
// in the palette and layout of assets/main_menu.toml, so every panel speaks the same language.

#include <string>

#include "host/math/math.h"
#include "host/ui/color.h"
#include "scenes/main_menu/main_menu_config.h"
#include "scenes/main_menu/showroom_looks.h"
#include "scenes/ui_kit/ui_kit.h"

namespace scenes {

// The colour at full opacity: modal cards hide what lies behind them.

class MenuUi : public UiKit {
 public:
  MenuUi(host::Scene& target, const MainMenuConfig& settings, const ShowroomLooks& bikes)
      : UiKit(target), palette(settings.palette), layout(settings.layout), config(settings), looks(bikes) {}

  const MenuPalette& palette;
  const MenuLayout& layout;
  const MainMenuConfig& config;
  const ShowroomLooks& looks;  ///< the bikes' paints, for the paint buttons

  // An empty element filling its parent: a group of controls shown and hidden together.
  host::SceneObject& Group(host::SceneObject& parent, std::string name) const;
  // A full-screen shade behind a modal panel; it swallows presses meant for what lies beneath.
  host::Image& Shade(host::SceneObject& parent, std::string name) const;
  // A modal prompt: a group named `name` under `parent` holding a shade and an opaque card of
  // `cardSize` at `cardOffset` from the centre, with a title `title` at the card's top. The
  // card is returned; its parent is the group to show and hide.
  host::SceneObject& Prompt(host::SceneObject& parent, std::string name, host::Vec2 cardSize, host::Vec2 cardOffset,
                            std::string title) const;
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

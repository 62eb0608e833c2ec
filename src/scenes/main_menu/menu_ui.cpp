/*
 * Implements the menu's shared building blocks on top of UiKit and the host's UI builders. Group
 * and Shade are the base of modal panels, and Prompt combines them with a titled card. Action
 * makes the standard button, while Coin and Chest draw icons from plain rounded cards, so no image
 * files are needed here. Colours and radii come mostly from the palette and layout that MenuUi
 * refers to.
 */
#include "scenes/main_menu/menu_ui.h"

#include <utility>

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui_builder.h"

namespace scenes {
namespace {

// Scales the three colour channels and leaves alpha alone, so a darkened shape stays as opaque as
// before.
host::Color Darker(host::Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

}  // namespace

host::SceneObject& MenuUi::Group(host::SceneObject& parent, std::string name) const {
  host::SceneObject& group = host::MakeElement(scene, parent, std::move(name));
  host::RectOf(group).Stretch();
  return group;
}

host::Image& MenuUi::Shade(host::SceneObject& parent, std::string name) const {
  host::Image& shade = host::MakePanel(scene, parent, std::move(name), palette.dim);
  shade.raycastTarget = true;
  return shade;
}

// The shade is made before the card because later children draw on top; in the other order it
// would dim the card. The title is 60 narrower than the card, leaving 30 free on each side.
host::SceneObject& MenuUi::Prompt(host::SceneObject& parent, std::string name, host::Vec2 cardSize,
                                  host::Vec2 cardOffset, std::string title) const {
  host::SceneObject& group = Group(parent, std::move(name));
  Shade(group, "Shade");
  host::SceneObject& card =
      Card(group, "Card", anchors::kCenter, cardOffset, cardSize, Opaque(palette.panel), layout.cornerRadius).gameObject();
  Label(card, "Title", anchors::kTop, {0, -52}, {cardSize.x - 60, 48}, std::move(title), 40, palette.sand);
  return card;
}

host::Button& MenuUi::Action(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                             host::Vec2 size, std::string caption, host::Color face, float fontSize) const {
  // Greyed out clearly when it can't be pressed, a touch darker while held.
  const ButtonLook look{layout.buttonRadius, fontSize, palette.text, {0.8f, 0.8f, 0.8f, 1}};
  host::Button& button =
      StyledButton(parent, std::move(name), anchor, position, size, std::move(caption), face, look);
  // The alpha of 0.75 also lets the background show through a disabled button. Callers may
  // override this on the returned button, as the daily chests do.
  button.colors.disabledColor = {0.55f, 0.55f, 0.55f, 0.75f};
  return button;
}

// Rounding a square by half its side makes a disc: a diameter of 30 gives a radius of 15, and an
// inner disc 18.6 wide with radius 9.3.
host::SceneObject& MenuUi::Coin(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                                float diameter) const {
  host::Image& outer =
      Card(parent, std::move(name), anchor, position, {diameter, diameter}, palette.gold, diameter / 2, false);
  const float inner = diameter * 0.62f;
  Card(outer.gameObject(), "Inner", anchors::kCenter, {0, 0}, {inner, inner}, Darker(palette.gold, 0.78f), inner / 2,
       false);
  return outer.gameObject();
}

// All parts scale with `width`: 96 gives a height of 74.88 and a corner radius of 7.68. The body
// fills the lower 62% and the lid the upper 40%, so they overlap by 2% and leave no gap. Draw
// order matters: the band covers body and lid, and the latch sits on the band.
host::SceneObject& MenuUi::Chest(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                                 float width) const {
  const float height = width * 0.78f;
  host::SceneObject& chest = host::MakeBox(scene, parent, std::move(name), anchor, position, {width, height});
  const host::Color wood{0.55f, 0.33f, 0.18f, 1};
  const float radius = width * 0.08f;
  Card(chest, "Body", anchors::kBottom, {0, height * 0.31f}, {width, height * 0.62f}, wood, radius, false);
  Card(chest, "Lid", anchors::kTop, {0, -height * 0.2f}, {width * 1.04f, height * 0.4f}, Darker(wood, 0.78f), radius,
       false);
  Card(chest, "Band", anchors::kCenter, {0, 0}, {width * 0.14f, height}, palette.gold, radius * 0.5f, false);
  Card(chest, "Latch", anchors::kCenter, {0, -height * 0.02f}, {width * 0.22f, width * 0.22f},
       Darker(palette.gold, 0.8f), width * 0.05f, false);
  return chest;
}

}  // namespace scenes

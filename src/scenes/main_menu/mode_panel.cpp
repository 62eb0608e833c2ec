/*
 * Builds the panel where the player picks the rules: a card at the left with a heading and four
 * stacked mode buttons, and a NEXT button at the bottom right. The builder creates the widgets and
 * returns pointers to them, but attaches no click actions; those are bound by the menu wiring.
 * Each mode button carries a SelectionMarker that links it to one choice.
 */
#include "scenes/main_menu/mode_panel.h"

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"
#include "menu/selection_marker.h"

namespace scenes {
namespace {

using host::TextAnchor;
using menu::SelectionMarker;

// The fixed text of one card and the choice its marker stands for.
struct ModeCard {
  const char* objectName;
  const char* title;
  const char* subtitle;
  SelectionMarker::Choice choice;
};

// Here top is the card's upper edge relative to the top of the frame, negative going down.
// Positions refer to centres, so half the height is taken off: a top of -112 gives a centre at
// -155.
host::Button& BuildModeCard(const MenuUi& ui, host::SceneObject& card, const ModeCard& mode, float top) {
  const float width = ui.layout.cardWidth - 48, height = 86;
  host::Button& button = ui.Action(card, mode.objectName, anchors::kTop, {0, top - height / 2}, {width, height}, "",
                                   ui.palette.panelRaised);
  host::SceneObject& face = button.gameObject();
  // The label is 340 wide, so a centre at 36 + 170 puts its left edge 36 from the card's edge,
  // clear of the selection bar.
  ui.Label(face, "Title", anchors::kLeft, {36 + 170, 14}, {340, 34}, mode.title, 28, ui.palette.text,
           TextAnchor::MiddleLeft);
  ui.Label(face, "Subtitle", anchors::kLeft, {36 + 170, -17}, {340, 26}, mode.subtitle, 19, ui.palette.muted,
           TextAnchor::MiddleLeft);

  // The bar and the tick sit under one object, so the marker needs a single reference for both.
  host::SceneObject& selected = ui.Group(face, "Selected");
  ui.Card(selected, "Bar", anchors::kLeft, {14, 0}, {8, height - 22}, ui.palette.accent, 4, false);
  host::Image& tick = ui.Card(selected, "Tick", anchors::kRight, {-38, 0}, {44, 44}, ui.palette.accent, 22, false);
  ui.Label(tick.gameObject(), "Mark", anchors::kCenter, {0, 0}, {44, 44}, "\u2713", 28, ui.palette.text);

  auto& marker = face.AddComponent<SelectionMarker>();
  marker.choice = mode.choice;
  marker.marker = &selected;
  return button;
}

}  // namespace

// The position is the box's centre, hence margin plus half the size: a margin of 40 and a width of
// 600 would give x = 340.
host::SceneObject& LeftCardFrame(const MenuUi& ui, host::SceneObject& parent, std::string name) {
  const MenuLayout& l = ui.layout;
  return host::MakeBox(ui.scene, parent, std::move(name), anchors::kBottomLeft,
                       {l.margin + l.cardWidth / 2, l.margin + l.cardHeight / 2}, {l.cardWidth, l.cardHeight});
}

// Measured from the bottom right corner, so x is negative to move the slot inward.
host::Vec2 ActionSlotPosition(const MenuLayout& l) {
  return {-(l.margin + l.actionWidth / 2), l.margin + l.actionHeight / 2};
}

ModePanelWidgets BuildModePanel(const MenuUi& ui, host::SceneObject& canvas) {
  ModePanelWidgets out;
  host::SceneObject& panel = ui.Group(canvas, "ModePanel");
  out.panel = &panel;

  host::SceneObject& frame = LeftCardFrame(ui, panel, "Card");
  host::Image& card = frame.AddComponent<host::Image>();
  card.color = ui.palette.panel;
  card.cornerRadius = ui.layout.cornerRadius;
  const float textWidth = ui.layout.cardWidth - 56;
  ui.Label(frame, "Title", anchors::kTop, {0, -44}, {textWidth, 44}, "CHOOSE YOUR RACE", 34, ui.palette.sand,
           TextAnchor::MiddleLeft);
  ui.Label(frame, "Hint", anchors::kTop, {0, -82}, {textWidth, 26}, "Pick the rules, then your quad", 20,
           ui.palette.muted, TextAnchor::MiddleLeft);

  // The order here sets both the order on screen and the indexes read into the result below.
  const ModeCard modes[] = {
      {"RaceMode", "RACE", "First across the line wins", SelectionMarker::Choice::Race},
      {"CheckpointMode", "CHECKPOINT", "Score points at every gate", SelectionMarker::Choice::Checkpoint},
      {"SurvivalMode", "SURVIVAL", "The last rider is knocked out", SelectionMarker::Choice::Survival},
      {"FreeRide", "FREE RIDE", "The whole track to yourself", SelectionMarker::Choice::FreeRide},
  };
  host::Button* cards[4] = {};
  float top = -112;
  for (int i = 0; i < 4; ++i) {
    cards[i] = &BuildModeCard(ui, frame, modes[i], top);
    // Card height plus a gap of 12, so the tops fall at -112, -210, -308 and -406. The 86 must
    // match the height in BuildModeCard, or the cards overlap or drift apart.
    top -= 86 + 12;
  }
  out.race = cards[0];
  out.checkpoint = cards[1];
  out.survival = cards[2];
  out.freeRide = cards[3];

  out.next = &ui.Action(panel, "Next", anchors::kBottomRight, ActionSlotPosition(ui.layout),
                        {ui.layout.actionWidth, ui.layout.actionHeight}, "NEXT  \u25B6", ui.palette.accent, 38);
  out.next->submit = true;  // Enter goes on to the vehicle
  return out;
}

}  // namespace scenes

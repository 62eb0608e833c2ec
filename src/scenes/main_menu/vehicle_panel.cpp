/*
 * Builds the vehicle panel once for both vehicles and returns pointers to the parts that get
 * switched or filled later. Each vehicle has its own upgrade frame, paint group and play group,
 * laid over the other vehicle's in the same places, while the card's face, the arrows and the back
 * button are shared. Nothing here hides one vehicle's parts, so whoever holds the returned widgets
 * has to choose which set is active. Vehicles are numbered from 1 and the arrays behind them from
 * 0.
 */
#include "scenes/main_menu/vehicle_panel.h"

#include <string>

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/narrow_screen_placement.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"
#include "menu/paint_mark.h"
#include "menu/upgrade_script.h"
#include "progress/upgrade_ladder.h"
#include "scenes/main_menu/mode_panel.h"
#include "scenes/main_menu/upgrade_row.h"

namespace scenes {
namespace {

using host::TextAnchor;

std::string VehiclePrefix(int vehicle) { return "Vehicle" + std::to_string(vehicle); }

void BuildUpgrades(const MenuUi& ui, host::SceneObject& panel, int vehicle, VehicleShopWidgets& out) {
  host::SceneObject& frame = LeftCardFrame(ui, panel, VehiclePrefix(vehicle) + "Upgrades");
  // The whole frame is handed out, so name, caption and rows can be switched together.
  out.upgrades = &frame;
  const float textWidth = ui.layout.cardWidth - 56;
  ui.Label(frame, "Name", anchors::kTop, {0, -42}, {textWidth, 44}, ui.config.vehicleNames[vehicle - 1], 34,
           ui.palette.sand, TextAnchor::MiddleLeft);
  ui.Label(frame, "Caption", anchors::kTop, {0, -78}, {textWidth, 24}, "UPGRADES", 18, ui.palette.muted,
           TextAnchor::MiddleLeft);
  const float step = ui.layout.rowHeight + 8;
  // Centre of the first row, whose top edge is at -104. With a rowHeight of 72 the rows sit at
  // -140, -220 and -300, with 8 units between them.
  const float first = -104 - ui.layout.rowHeight / 2;
  // The number of indicators comes from the upgrade ladder itself, so a changed ladder changes the
  // row without an edit here.
  auto top = [](progress::Upgrade upgrade) { return progress::LadderOf(upgrade).topLevel(); };
  out.engine = BuildUpgradeRow(ui, frame, "Engine", "ENGINE", top(progress::Upgrade::Engine), first);
  out.topSpeed = BuildUpgradeRow(ui, frame, "TopSpeed", "TOP SPEED", top(progress::Upgrade::TopSpeed), first - step);
  out.handling = BuildUpgradeRow(ui, frame, "Handling", "HANDLING", top(progress::Upgrade::Handling), first - 2 * step);
}

// A round paint button on a ring. It always shows its paint at full strength: the button that
// can't be pressed is simply the paint the bike shows. The paint the bike wears (the stored
// selection) gets a wider ring in the accent colour.
host::Button& BuildSwatch(const MenuUi& ui, host::SceneObject& row, std::string name, host::Color paint, float x,
                          float y, int vehicle, int paintIndex) {
  // The circles share one centre: around the 70 wide swatch the plain ring shows 8 units and the
  // selected one 14. Each corner radius is half the side, which makes them round.
  ui.Card(row, name + "Ring", anchors::kTopLeft, {x, y}, {86, 86}, ui.palette.muted, 43, false);
  host::Image& selected = ui.Card(row, name + "Selected", anchors::kTopLeft, {x, y}, {98, 98}, ui.palette.text, 49, false);
  // The mark sits on the row and points at the marker, which starts inactive. The row ends up with
  // one mark per swatch, so they are told apart by their paint index, counted from 0.
  auto& mark = row.AddComponent<menu::PaintMark>();
  mark.vehicle = vehicle;
  mark.paint = paintIndex;
  mark.marker = &selected.gameObject();
  selected.gameObject().SetActive(false);
  // The name is moved only here, after both rings have built their own names from it.
  host::Button& swatch = ui.Action(row, std::move(name), anchors::kTopLeft, {x, y}, {70, 70}, "", paint);
  if (auto* face = swatch.gameObject().GetComponent<host::Image>()) face->cornerRadius = 35;
  swatch.colors.disabledColor = {1, 1, 1, 1};
  return swatch;
}

void BuildPaints(const MenuUi& ui, host::SceneObject& panel, int vehicle, VehicleShopWidgets& out) {
  host::SceneObject& group = ui.Group(panel, VehiclePrefix(vehicle) + "Paints");
  // The group holds the paint row and the unlock button, so both go with the vehicle's paints.
  out.paints = &group;
  host::SceneObject& row = LeftCardFrame(ui, group, "PaintRow");
  const auto& paints = ui.looks.paints[vehicle - 1];
  const float y = -466;
  ui.Label(row, "Caption", anchors::kTopLeft, {28 + 60, -408}, {120, 24}, "PAINT", 18, ui.palette.muted,
           TextAnchor::MiddleLeft);
  out.paint1 = &BuildSwatch(ui, row, "Paint1", paints[0], 24 + 43, y, vehicle, 0);
  // A step of 104 leaves 6 units between two selected rings of 98.
  out.paint2 = &BuildSwatch(ui, row, "Paint2", paints[1], 24 + 43 + 104, y, vehicle, 1);
  ui.Label(row, "Hint", anchors::kTopLeft, {240 + 150, y}, {300, 48}, "Tap a paint to try it on", 20, ui.palette.muted,
           TextAnchor::MiddleLeft);

  // Uses the same slot and size as the play button in BuildPlay, so only one of the two should be
  // active at a time.
  out.unlock = &ui.Action(group, "Unlock", anchors::kBottomRight, ActionSlotPosition(ui.layout),
                          {ui.layout.actionWidth, ui.layout.actionHeight}, "", ui.palette.gold);
  host::SceneObject& face = out.unlock->gameObject();
  ui.Label(face, "Caption", anchors::kCenter, {0, 20}, {ui.layout.actionWidth - 20, 36}, "UNLOCK PAINT", 28,
           ui.palette.backdrop);
  // A dark disc sets the coin off the gold face.
  ui.Card(face, "CoinBack", anchors::kCenter, {-42, -20}, {36, 36}, ui.palette.backdrop, 18, false);
  ui.Coin(face, "Coin", anchors::kCenter, {-42, -20}, 28);
  ui.Label(face, "Price", anchors::kCenter, {26, -20}, {80, 36}, "200", 32, ui.palette.backdrop,
           TextAnchor::MiddleLeft);
}

// Returns the group to switch and passes the button inside it back through `button`, since the
// caller keeps both.
host::SceneObject& BuildPlay(const MenuUi& ui, host::SceneObject& panel, int vehicle, host::Button*& button) {
  host::SceneObject& group = ui.Group(panel, VehiclePrefix(vehicle) + "Play");
  button = &ui.Action(group, "PlayButton", anchors::kBottomRight, ActionSlotPosition(ui.layout),
                      {ui.layout.actionWidth, ui.layout.actionHeight}, "RACE  \u25B6", ui.palette.accent, 40);
  button->submit = true;  // Enter starts the race
  return group;
}

void BuildSwitch(const MenuUi& ui, host::SceneObject& panel, VehiclePanelWidgets& out) {
  const MenuLayout& l = ui.layout;
  const float size = 88;
  // Centred vertically but raised by 10, with its left edge 28 units to the right of the card.
  out.previous = &ui.Action(panel, "PreviousVehicle", anchors::kLeft, {l.margin + l.cardWidth + 28 + size / 2, 10},
                            {size, size}, "\u25C0", ui.palette.panel, 34);
  out.next = &ui.Action(panel, "NextVehicle", anchors::kRight, {-(l.margin + size / 2), 10}, {size, size}, "\u25B6",
                        ui.palette.panel, 34);
  for (host::Button* arrow : {out.previous, out.next}) {
    arrow->gameObject().GetComponent<host::Image>()->cornerRadius = size / 2;
  }
  const host::Vec2 backSize{180, 80};
  // Measured from the bottom right corner, level with the middle of the action button and 16 units
  // to its left. With a margin of 36 and an actionWidth of 300 the centre's x is -442.
  const host::Vec2 beside{-(l.margin + l.actionWidth + 16 + backSize.x / 2), l.margin + l.actionHeight / 2};
  out.back = &ui.Action(panel, "Back", anchors::kBottomRight, beside, backSize, "\u25C0  BACK", ui.palette.edge, 26);
  out.back->cancel = true;
  // Beside the race button while the card leaves room for it, else above the race button.
  auto& place = out.back->gameObject().AddComponent<host::NarrowScreenPlacement>();
  // The sum of everything side by side: margin, card, gap, back button, gap, action button,
  // margin. A card of 400, an action button of 300 and margins of 36 need 984 units. Change it
  // together with the positions.
  place.minimumWidth = l.margin + l.cardWidth + 16 + backSize.x + 16 + l.actionWidth + l.margin;
  place.wideAnchor = place.narrowAnchor = anchors::kBottomRight;
  place.widePosition = beside;
  // Lines up the left edges of both buttons: with the same numbers the centre's x is -246 and the
  // left edge -336. The back button then floats 12 units above the race button.
  place.narrowPosition = {-(l.margin + l.actionWidth - backSize.x / 2), l.margin + l.actionHeight + 12 + backSize.y / 2};
}

}  // namespace

VehiclePanelWidgets BuildVehiclePanel(const MenuUi& ui, host::SceneObject& canvas) {
  VehiclePanelWidgets out;
  host::SceneObject& panel = ui.Group(canvas, "VehiclePanel");
  out.panel = &panel;
  host::SceneObject& card = LeftCardFrame(ui, panel, "Card");
  // One face serves both vehicles: it belongs to the panel, not to a vehicle's frame, and is
  // created before their contents.
  host::Image& face = card.AddComponent<host::Image>();
  face.color = ui.palette.panel;
  face.cornerRadius = ui.layout.cornerRadius;

  for (int vehicle = 1; vehicle <= 2; ++vehicle) {
    BuildUpgrades(ui, panel, vehicle, out.vehicles[vehicle - 1]);
    BuildPaints(ui, panel, vehicle, out.vehicles[vehicle - 1]);
  }
  out.playVehicle1 = &BuildPlay(ui, panel, 1, out.playButtonVehicle1);
  out.playVehicle2 = &BuildPlay(ui, panel, 2, out.playButtonVehicle2);
  BuildSwitch(ui, panel, out);
  return out;
}

}  // namespace scenes

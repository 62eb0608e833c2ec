/*
 * Builds the daily reward panel's controls and hands back pointers to the ones the scene wires up
 * later. The panel is a full-screen group with a shade first and one opaque card on top; the
 * title, hint, coin counter, close button and chests are all children of that card. Nothing here
 * reacts to presses or time: the labels start as placeholders.
 */
#include "scenes/main_menu/daily_panel.h"

#include <string>

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"
#include "menu/daily_rewards.h"

namespace scenes {
namespace {

using host::TextAnchor;

// Returns the chest's button and, through `status`, its empty status label, so the caller gets
// both controls from one call. Day, icon, reward and status are children of the button's own
// object and move with it.
host::Button& BuildChest(const MenuUi& ui, host::SceneObject& card, int number, float x, host::Text*& status) {
  const float w = ui.layout.chestWidth, h = ui.layout.chestHeight;
  host::Button& chest =
      ui.Action(card, "Chest" + std::to_string(number), anchors::kCenter, {x, -36}, {w, h}, "", ui.palette.edge);
  // Chests wait darkened until the calendar makes the current one claimable, which then stands
  // out in the lighter face.
  chest.interactable = false;
  // Replaces the translucent grey that Action sets: with alpha 1 the card doesn't show through a
  // waiting chest.
  chest.colors.disabledColor = {0.6f, 0.6f, 0.6f, 1};
  host::SceneObject& face = chest.gameObject();
  ui.Label(face, "Day", anchors::kTop, {0, -28}, {w - 20, 30}, "DAY " + std::to_string(number), 24, ui.palette.sand);
  ui.Chest(face, "Icon", anchors::kCenter, {0, 30}, 96);
  // Grows linearly with the day, so chest 3 shows three times the constant. Using the constant
  // from dailyRewards keeps the label in step when that value changes.
  const std::string reward = std::to_string(menu::dailyRewards::kCoinsPerChestNumber * number);
  ui.Coin(face, "Coin", anchors::kCenter, {-38, -38}, 26);
  ui.Label(face, "Reward", anchors::kCenter, {26, -38}, {84, 30}, reward, 26, ui.palette.gold, TextAnchor::MiddleLeft);
  status = &ui.Label(face, "Status", anchors::kBottom, {0, 34}, {w - 16, 34}, "", 22, ui.palette.text);
  return chest;
}

}  // namespace

DailyPanelWidgets BuildDailyPanel(const MenuUi& ui, host::SceneObject& canvas) {
  DailyPanelWidgets out;
  host::SceneObject& panel = ui.Group(canvas, "DailyRewardPanel");
  out.panel = &panel;
  ui.Shade(panel, "Shade");

  // The card grows with the chests: at the default 184 by 280 it is 5 * 184 + 4 * 20 + 80 = 1080
  // wide and 280 + 190 = 470 high.
  const float gap = 20;
  const float width = 5 * ui.layout.chestWidth + 4 * gap + 80;
  const float height = ui.layout.chestHeight + 190;
  host::Image& card = ui.Card(panel, "Card", anchors::kCenter, {0, -40}, {width, height}, Opaque(ui.palette.panel),
                              ui.layout.cornerRadius);
  host::SceneObject& frame = card.gameObject();
  ui.Label(frame, "Title", anchors::kTopLeft, {40 + 300, -46}, {600, 46}, "DAILY REWARDS", 38, ui.palette.sand,
           TextAnchor::MiddleLeft);
  ui.Label(frame, "Hint", anchors::kTopLeft, {40 + 300, -86}, {600, 28}, "A new chest every day, each one richer", 20,
           ui.palette.muted, TextAnchor::MiddleLeft);

  host::Image& coins =
      ui.Card(frame, "Coins", anchors::kTopRight, {-(40 + 64 + 16 + 100), -56}, {200, 56}, ui.palette.panelRaised, 28);
  ui.Coin(coins.gameObject(), "Coin", anchors::kLeft, {30, 0}, 30);
  out.coins = &ui.Label(coins.gameObject(), "CoinLabel", anchors::kLeft, {120, 0}, {130, 40}, "0", 28, ui.palette.gold,
                        TextAnchor::MiddleLeft);
  out.close =
      &ui.Action(frame, "Close", anchors::kTopRight, {-(28 + 32), -56}, {64, 64}, "\u2715", ui.palette.edge, 28);
  out.close->cancel = true;

  for (int i = 0; i < 5; ++i) {
    // Centres the row on the middle chest: with the default width the step is 204, giving -408,
    // -204, 0, 204 and 408.
    const float x = (static_cast<float>(i) - 2.0f) * (ui.layout.chestWidth + gap);
    out.chests[i] = &BuildChest(ui, frame, i + 1, x, out.status[i]);
  }
  return out;
}

}  // namespace scenes

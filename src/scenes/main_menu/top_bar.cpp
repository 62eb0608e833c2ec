/*
 * Builds the menu's top strip and hands back pointers to the buttons and texts that change later.
 * The left end is placed from the left edge and the right end from the right edge, so neither
 * knows the screen width. The measurements of both ends go into one TopBarFit on the bar, which
 * settles at run time whether they collide. BuildRightCluster adds that component and BuildTopBar
 * completes it with the title, so the cluster has to be built first.
 */
#include "scenes/main_menu/top_bar.h"

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"
#include "scenes/main_menu/top_bar_fit.h"

namespace scenes {
namespace {

using host::TextAnchor;
using host::Vec2;

constexpr float kChestWidth = 320;
constexpr float kTitleWidth = 220;  // the name's box ("DUSTLINE" at 40 units)

void BuildTimedChest(const MenuUi& ui, host::SceneObject& bar, TopBarWidgets& out) {
  const float width = kChestWidth;
  // Positions are centres, so half the width is added to put the chest's left edge exactly on the
  // margin.
  out.timedChest = &ui.Action(bar, "TimedChest", anchors::kTopLeft, {ui.layout.margin + width / 2, 0},
                              {width, kTopBarHeight}, "", ui.palette.panel);
  host::SceneObject& chest = out.timedChest->gameObject();
  ui.Chest(chest, "Icon", anchors::kLeft, {38, 0}, 46);
  ui.Label(chest, "Title", anchors::kLeft, {200, 13}, {250, 24}, "FREE CHEST  +50", 18, ui.palette.sand,
           TextAnchor::MiddleLeft);
  out.timedChestTimer = &ui.Label(chest, "ChestTimer", anchors::kLeft, {200, -12}, {250, 30}, "", 24, ui.palette.text,
                                  TextAnchor::MiddleLeft);
}

void BuildRightCluster(const MenuUi& ui, host::SceneObject& bar, TopBarWidgets& out) {
  const float m = ui.layout.margin, gap = 12, square = kTopBarHeight;
  float right = m;  // distance of the next control's right edge from the screen's right edge
  // Hands out centres from right to left and advances `right` past each control and its gap. With
  // a margin of 36, quit lands at -68, rate at -144, settings at -220 and the daily button at
  // -389, leaving `right` at 526.
  auto nextCentre = [&](float width) {
    const float centre = -(right + width / 2);
    right += width + gap;
    return centre;
  };
  out.quit = &ui.Action(bar, "Quit", anchors::kTopRight, {nextCentre(square), 0}, {square, square}, "\u2715",
                        ui.palette.panel, 28);
  out.rate = &ui.Action(bar, "Rate", anchors::kTopRight, {nextCentre(square), 0}, {square, square}, "\u2605",
                        ui.palette.panel, 30);
  out.settings = &ui.Action(bar, "Settings", anchors::kTopRight, {nextCentre(square), 0}, {square, square}, "\u2699",
                            ui.palette.panel, 40);

  const float dailyWidth = 250;
  out.daily = &ui.Action(bar, "Daily", anchors::kTopRight, {nextCentre(dailyWidth), 0}, {dailyWidth, square}, "",
                         ui.palette.accent);
  host::SceneObject& daily = out.daily->gameObject();
  ui.Chest(daily, "Icon", anchors::kLeft, {36, 0}, 44);
  ui.Label(daily, "Title", anchors::kLeft, {150, 13}, {160, 24}, "DAILY REWARDS", 18, ui.palette.text,
           TextAnchor::MiddleLeft);
  out.dailyTimer = &ui.Label(daily, "MainTimer", anchors::kLeft, {150, -12}, {160, 30}, "", 22, ui.palette.text,
                             TextAnchor::MiddleLeft);

  const float coinWidth = 210;
  auto& fit = bar.AddComponent<TopBarFit>();
  // Has to be read before the coins ask for their centre, because that call moves `right` on.
  // TopBarFit expects the width without the coins, trailing gap included.
  fit.rightRowWidth = right;
  fit.coinWidth = coinWidth;
  fit.gap = gap;
  fit.margin = m;
  fit.rowDrop = square + gap;
  host::Image& pill = ui.Card(bar, "Coins", anchors::kTopRight, {nextCentre(coinWidth), 0}, {coinWidth, square},
                              ui.palette.panel, square / 2);
  fit.coins = &host::RectOf(pill.gameObject());
  ui.Coin(pill.gameObject(), "Coin", anchors::kLeft, {32, 0}, 34);
  out.coins = &ui.Label(pill.gameObject(), "CoinLabel", anchors::kLeft, {125, 0}, {140, 40}, "0", 30, ui.palette.gold,
                        TextAnchor::MiddleLeft);
}

}  // namespace

// Negative because y grows upwards from the top edge. With a bannerSafeTop of 100 the middle lies
// at -(100 + 8 + 32) = -140.
float TopBarCentre(const MenuLayout& layout) { return -(layout.bannerSafeTop + 8 + kTopBarHeight / 2); }

TopBarWidgets BuildTopBar(const MenuUi& ui, host::SceneObject& canvas) {
  TopBarWidgets out;
  // A strip across the top whose children hang from its middle line.
  host::SceneObject& bar = host::MakeElement(ui.scene, canvas, "TopBar");
  // Stretched over the full width with no height of its own, so a child at y = 0 is centred on the
  // strip's middle line.
  host::RectOf(bar).anchorMin = {0, 1};
  host::RectOf(bar).anchorMax = {1, 1};
  host::RectOf(bar).anchoredPosition = {0, TopBarCentre(ui.layout)};
  host::RectOf(bar).sizeDelta = {0, 0};
  BuildTimedChest(ui, bar, out);
  const float titleLeft = ui.layout.margin + kChestWidth + 24;
  host::Text& title = ui.Label(bar, "Title", anchors::kTopLeft, {titleLeft + 110, 0}, {220, 52}, "DUSTLINE", 40,
                               ui.palette.accent, TextAnchor::MiddleLeft);
  BuildRightCluster(ui, bar, out);
  // Present only because BuildRightCluster has just added it to this bar.
  auto* fit = bar.GetComponent<TopBarFit>();
  fit->title = &title.gameObject();
  // The end of the title's box, not of its glyphs; a longer name needs a larger kTitleWidth and
  // matching label numbers.
  fit->titleRight = titleLeft + kTitleWidth;
  return out;
}

}  // namespace scenes

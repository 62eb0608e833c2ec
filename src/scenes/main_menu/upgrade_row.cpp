/*
 * Builds one shop row from a caption, a buy button and a stack of indicators that share the same
 * place. An indicator is made in advance for each level and only the one for level 0 starts
 * active. Showing another level therefore means switching indicators by their index in the
 * returned list, not rebuilding pips or prices.
 */
#include "scenes/main_menu/upgrade_row.h"

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"
#include "menu/upgrade_script.h"
#include "progress/upgrade_ladder.h"

namespace scenes {
namespace {

using host::TextAnchor;

constexpr float kPipWidth = 22, kPipHeight = 30, kPipGap = 6;
constexpr float kIndicatorLeft = 160, kIndicatorWidth = 250;

// The indicator of one level: `level` of `topLevel` pips lit, then what the next level costs.
host::SceneObject& BuildIndicator(const MenuUi& ui, host::SceneObject& row, int level, int topLevel) {
  host::SceneObject& indicator = host::MakeBox(ui.scene, row, "Level" + std::to_string(level), anchors::kLeft,
                                               {kIndicatorLeft + kIndicatorWidth / 2, 0}, {kIndicatorWidth, 60});
  for (int pip = 0; pip < topLevel; ++pip) {
    // Centre of the pip, stepping by 28: the first is at 11 and the fifth at 123, ending at 134.
    const float x = kPipWidth / 2 + static_cast<float>(pip) * (kPipWidth + kPipGap);
    ui.Card(indicator, "Pip" + std::to_string(pip + 1), anchors::kLeft, {x, 0}, {kPipWidth, kPipHeight},
            pip < level ? ui.palette.accent : ui.palette.edge, 6, false);
  }
  // Fixed at 150, just right of a fifth pip. A topLevel of 6 would push the last pip's edge to
  // 162, into the price.
  const float priceLeft = 5 * (kPipWidth + kPipGap) + 10;  // prices line up whatever the pip count
  const int price = progress::PriceOfNextLevel(level, topLevel);
  // A price of zero stands for the top level, where nothing is left to buy, so the coin is left
  // out as well.
  if (price == 0) {
    ui.Label(indicator, "Price", anchors::kLeft, {priceLeft + 45, 0}, {90, 32}, "MAX", 24, ui.palette.gold,
             TextAnchor::MiddleLeft);
  } else {
    ui.Coin(indicator, "Coin", anchors::kLeft, {priceLeft + 11, 0}, 22);
    ui.Label(indicator, "Price", anchors::kLeft, {priceLeft + 28 + 35, 0}, {70, 32}, std::to_string(price), 24,
             ui.palette.gold, TextAnchor::MiddleLeft);
  }
  return indicator;
}

}  // namespace

UpgradeRowWidgets BuildUpgradeRow(const MenuUi& ui, host::SceneObject& parent, std::string name,
                                  const std::string& caption, int topLevel, float centreFromTop) {
  UpgradeRowWidgets out;
  const float width = ui.layout.cardWidth - 48;
  host::Image& row = ui.Card(parent, std::move(name), anchors::kTop, {0, centreFromTop}, {width, ui.layout.rowHeight},
                             ui.palette.panelRaised, ui.layout.buttonRadius);
  host::SceneObject& face = row.gameObject();
  ui.Label(face, "Caption", anchors::kLeft, {16 + 70, 0}, {140, 36}, caption, 22, ui.palette.text,
           TextAnchor::MiddleLeft);
  // Runs up to and including topLevel, so a ladder of 5 gives 6 indicators and indicators[level]
  // matches the level directly.
  for (int level = 0; level <= topLevel; ++level) {
    host::SceneObject& indicator = BuildIndicator(ui, face, level, topLevel);
    indicator.SetActive(level == 0);
    out.indicators.push_back(&indicator);
  }
  // The centre is 12 plus half of the 84 width from the right edge, which leaves a margin of 12.
  out.buy = &ui.Action(face, "Buy", anchors::kRight, {-(12 + 42), 0}, {84, ui.layout.rowHeight - 20}, "+",
                       ui.palette.accent, 40);
  return out;
}

}  // namespace scenes

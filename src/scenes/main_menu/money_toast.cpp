/*
 * Builds the notice with its balance label and hands both back, so the shops can show the panel
 * and update the number.
 */
#include "scenes/main_menu/money_toast.h"

#include "host/core/scene.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace scenes {

MoneyToastWidgets BuildMoneyToast(const MenuUi& ui, host::SceneObject& canvas) {
  MoneyToastWidgets out;
  host::Image& card = ui.Card(canvas, "NotEnoughMoney", anchors::kCenter, {0, 40}, {560, 150}, ui.palette.warning,
                              ui.layout.cornerRadius, false);
  host::SceneObject& toast = card.gameObject();
  out.panel = &toast;
  ui.Label(toast, "Title", anchors::kCenter, {0, 28}, {520, 44}, "NOT ENOUGH COINS", 34, ui.palette.text);
  ui.Label(toast, "YouHave", anchors::kCenter, {-70, -30}, {160, 34}, "You have", 24, ui.palette.text,
           host::TextAnchor::MiddleRight);
  ui.Coin(toast, "Coin", anchors::kCenter, {30, -30}, 28);
  // The label's left edge is at 114 - 65 = 49, just right of the coin, which ends at 44.
  out.coins = &ui.Label(toast, "CoinLabel", anchors::kCenter, {114, -30}, {130, 34}, "0", 28, ui.palette.gold,
                        host::TextAnchor::MiddleLeft);
  // Starts hidden, and stays so until a component shows it.
  toast.SetActive(false);
  return out;
}

}  // namespace scenes

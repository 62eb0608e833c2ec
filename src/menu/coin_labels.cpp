/*
 * Reads the balance once per refresh, so all labels in the list get the same text; null entries
 * are skipped.
 */
#include "menu/coin_labels.h"

#include "progress/wallet.h"

namespace menu {

std::string StoredCoinsText() { return std::to_string(progress::StoredCoins()); }

void ShowStoredCoins(const std::vector<host::Ref<host::Text>>& labels) {
  const std::string text = StoredCoinsText();
  for (const auto& label : labels) {
    if (label) label->text = text;
  }
}

}  // namespace menu

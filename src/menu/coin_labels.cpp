#include "menu/coin_labels.h"

#include "host/store/key_value_store.h"
#include "progress/keys.h"

namespace menu {

std::string StoredCoinsText() { return std::to_string(host::PlayerPrefs::GetInt(progress::kCoins, 0)); }

void ShowStoredCoins(const std::vector<host::Ref<host::Text>>& labels) {
  const std::string text = StoredCoinsText();
  for (const auto& label : labels) {
    if (label) label->text = text;
  }
}

}  // namespace menu

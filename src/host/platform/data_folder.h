#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace host {

// Where the progress store lives: --data-dir, else $DUSTLINE_DATA_DIR, else
// $XDG_DATA_HOME/dustline, else ~/.local/share/dustline.
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& commandLineDir);

}  // namespace host

#pragma once
// Reading and writing settings.toml. A missing file gives the defaults quietly; an unreadable
// file, or a value of the wrong kind or out of range, falls back to the default with one log
// line each. Writing goes to a temporary file beside it, renamed over the old one, so a crash
// never leaves half a file.

#include <filesystem>
#include <string>
#include <string_view>

#include "host/settings/player_settings.h"

namespace host {

PlayerSettings ParseSettings(std::string_view tomlText, std::string_view source);
PlayerSettings LoadSettings(const std::filesystem::path& file);
std::string SettingsToToml(const PlayerSettings& settings);
bool SaveSettings(const std::filesystem::path& file, const PlayerSettings& settings);

// $XDG_CONFIG_HOME/dustline/settings.toml, else ~/.config/dustline/settings.toml.
std::filesystem::path DefaultSettingsFile();

}  // namespace host

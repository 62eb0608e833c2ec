#pragma once
// The game's folder under one of the desktop's base folders: $VARIABLE/dustline when the
// variable is set, else ~/<homeFallback>/dustline (e.g. ".local/state"), else a folder in the
// system's temporary one. The progress store, the settings and the log each have their own.

#include <filesystem>
#include <string_view>

namespace host {

std::filesystem::path XdgFolder(const char* variable, std::string_view homeFallback);

}  // namespace host

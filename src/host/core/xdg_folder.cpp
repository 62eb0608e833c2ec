/*
 * Tries the two environment variables in turn, treating an empty one like an unset one, and only
 * builds the path without creating the folder.
 */
#include "host/core/xdg_folder.h"

#include <cstdlib>

namespace host {

std::filesystem::path XdgFolder(const char* variable, std::string_view homeFallback) {
  if (const char* base = std::getenv(variable); base && *base) return std::filesystem::path(base) / "dustline";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / homeFallback / "dustline";
  }
  return std::filesystem::temp_directory_path() / "dustline";
}

}  // namespace host

/*
 * Picks the progress folder from the first source that gives a non-empty value; it neither creates
 * the folder nor checks that it exists.
 */
#include "host/platform/data_folder.h"

#include <cstdlib>

namespace host {
namespace {
// A variable set to the empty string counts as unset, so the search moves on to the next source.
std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}
}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::string>& commandLineDir) {
  if (commandLineDir && !commandLineDir->empty()) return *commandLineDir;
  if (auto dir = Env("DUSTLINE_DATA_DIR")) return *dir;
  if (auto xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(*xdg) / "dustline";
  if (auto home = Env("HOME")) return std::filesystem::path(*home) / ".local" / "share" / "dustline";
  return std::filesystem::current_path() / "dustline-data";
}

}  // namespace host

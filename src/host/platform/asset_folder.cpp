#include "host/platform/asset_folder.h"

#include <algorithm>
#include <cstdlib>

namespace host {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

// Whether `path` lies in `folder` or below it, after following symbolic links and "..".
bool IsInside(const fs::path& path, const fs::path& folder) {
  if (path.empty() || folder.empty()) return false;
  std::error_code error;
  const fs::path inner = fs::weakly_canonical(path, error);
  if (error) return false;
  const fs::path outer = fs::weakly_canonical(folder, error);
  if (error) return false;
  auto [outerEnd, innerEnd] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  // A trailing separator shows up as one empty last element.
  return outerEnd == outer.end() || (std::next(outerEnd) == outer.end() && outerEnd->empty());
}

std::vector<fs::path> Candidates(const AssetSearch& search) {
  if (search.override) return {*search.override};
  std::vector<fs::path> candidates;
  if (!search.programFolder.empty()) {
    candidates.push_back((search.programFolder / search.installedRelative).lexically_normal());
  }
  // Only a program still inside its build tree may read the source tree: an installed or moved
  // one that lost its own data must say so instead of quietly reading a developer's checkout.
  if (IsInside(search.programFolder, search.buildFolder)) candidates.push_back(search.buildAssets);
  return candidates;
}

// The folder of the running program, with a closing separator; empty when it cannot be told.
fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return {};
  return program.parent_path() / "";
}

}  // namespace

AssetLookup FindAssetFolder(const AssetSearch& search) {
  AssetLookup lookup;
  for (const fs::path& candidate : Candidates(search)) {
    lookup.tried.push_back(candidate);
    if (IsFolder(candidate)) {
      lookup.folder = candidate;
      break;
    }
  }
  return lookup;
}

std::string MissingAssetsMessage(const std::vector<fs::path>& tried) {
  std::string message = "game data not found; looked in: ";
  for (size_t i = 0; i < tried.size(); ++i) {
    if (i) message += ", ";
    message += tried[i].string();
  }
  if (tried.empty()) message += "nowhere (the program's own folder is unknown)";
  return message + " (set DUSTLINE_ASSET_DIR to the folder holding it)";
}

AssetSearch ThisProgramsAssetSearch() {
  AssetSearch search;
  if (const char* dir = std::getenv("DUSTLINE_ASSET_DIR"); dir && *dir) search.override = fs::path(dir);
  search.programFolder = ProgramFolder();
  search.installedRelative = DUSTLINE_INSTALLED_ASSETS;
  search.buildFolder = DUSTLINE_BUILD_FOLDER;
  search.buildAssets = DUSTLINE_BUILD_ASSETS;
  return search;
}

const AssetLookup& AssetFolderLookup() {
  static const AssetLookup lookup = FindAssetFolder(ThisProgramsAssetSearch());
  return lookup;
}

fs::path AssetFile(std::string_view name) {
  const AssetLookup& lookup = AssetFolderLookup();
  const fs::path folder = lookup.folder ? *lookup.folder : lookup.tried.empty() ? fs::path() : lookup.tried.front();
  return folder / name;
}

}  // namespace host

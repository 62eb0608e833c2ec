#pragma once
// Where the game's data files live. An installed game keeps them beside its program
// (bin/dustline finds ../share/dustline/assets); a program run from the build tree it was built
// in reads the source tree's folder; $DUSTLINE_ASSET_DIR overrides both. Nothing depends on the
// folder the program was built in once it is installed or moved.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Everything the lookup depends on, so that it can be tried on made-up folders.
struct AssetSearch {
  std::optional<std::filesystem::path> override;  // $DUSTLINE_ASSET_DIR: the only folder tried
  std::filesystem::path programFolder;            // the folder holding the running program
  std::filesystem::path installedRelative;        // from the program's folder to the installed assets
  std::filesystem::path buildFolder;              // the build tree the program came from
  std::filesystem::path buildAssets;              // the assets a build-tree program reads
};

struct AssetLookup {
  std::optional<std::filesystem::path> folder;  // the first folder tried that exists
  std::vector<std::filesystem::path> tried;     // in order, the found one last
};

AssetLookup FindAssetFolder(const AssetSearch& search);

// "game data not found; looked in: A, B (set DUSTLINE_ASSET_DIR to the folder holding it)"
std::string MissingAssetsMessage(const std::vector<std::filesystem::path>& tried);

// The search for this program: its own folder, this build's folders, the environment.
AssetSearch ThisProgramsAssetSearch();

// This program's lookup, done once.
const AssetLookup& AssetFolderLookup();

// A data file: the asset folder's `name` (a path that names the folder even when it was not
// found, so that readers report the file they could not open).
std::filesystem::path AssetFile(std::string_view name);

}  // namespace host

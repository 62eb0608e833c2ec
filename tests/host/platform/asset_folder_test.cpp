// Where the game's data is looked for: installed beside the program, in the source tree for a
// program still in its build tree, or wherever DUSTLINE_ASSET_DIR says; and what a player is
// told when it is nowhere.

#include "host/platform/asset_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using host::AssetSearch;
using host::FindAssetFolder;

// A made-up machine: an installed tree under prefix/ and a build tree under build/, with the
// source tree's assets under source/assets. Only the folders a case names exist.
class AssetFolderTest : public ::testing::Test {
 protected:
  testing_support::TempFolder root{"assets"};
  fs::path Path(const std::string& relative) const { return root.path() / relative; }
  fs::path Make(const std::string& relative) const {
    fs::create_directories(Path(relative));
    return Path(relative);
  }
  AssetSearch Search(const std::string& programFolder) const {
    AssetSearch search;
    search.programFolder = Path(programFolder);
    search.installedRelative = "../share/dustline/assets";
    search.buildFolder = Path("build");
    search.buildAssets = Path("source/assets");
    return search;
  }
};

TEST_F(AssetFolderTest, AnInstalledProgramReadsTheDataBesideIt) {
  Make("source/assets");
  const fs::path installed = Make("prefix/share/dustline/assets");
  Make("prefix/bin");
  const host::AssetLookup lookup = FindAssetFolder(Search("prefix/bin"));
  ASSERT_TRUE(lookup.folder);
  EXPECT_EQ(*lookup.folder, installed);
  EXPECT_EQ(lookup.tried, std::vector<fs::path>{installed});
}

TEST_F(AssetFolderTest, AProgramInItsBuildTreeFallsBackToTheSourceTree) {
  const fs::path source = Make("source/assets");
  for (const char* programFolder : {"build", "build/tests/host/platform"}) {
    Make(programFolder);
    const host::AssetLookup lookup = FindAssetFolder(Search(programFolder));
    ASSERT_TRUE(lookup.folder) << programFolder;
    EXPECT_EQ(*lookup.folder, source) << programFolder;
    ASSERT_EQ(lookup.tried.size(), 2u) << programFolder;
    EXPECT_EQ(lookup.tried.back(), source) << programFolder;
  }
}

TEST_F(AssetFolderTest, AMovedProgramThatLostItsDataDoesNotReadTheSourceTree) {
  Make("source/assets");
  // Beside the build tree, with a name that starts like it: still outside.
  for (const char* programFolder : {"elsewhere/bin", "build-moved/bin"}) {
    Make(programFolder);
    const host::AssetLookup lookup = FindAssetFolder(Search(programFolder));
    EXPECT_FALSE(lookup.folder) << programFolder;
    EXPECT_EQ(lookup.tried.size(), 1u) << programFolder;
  }
}

TEST_F(AssetFolderTest, TheEnvironmentOverridesEveryOtherFolderAndIsTheOnlyOneTried) {
  Make("prefix/share/dustline/assets");
  Make("prefix/bin");
  AssetSearch search = Search("prefix/bin");
  search.override = Make("mine");
  EXPECT_EQ(FindAssetFolder(search).folder, std::optional<fs::path>(Path("mine")));

  search.override = Path("missing");
  const host::AssetLookup lookup = FindAssetFolder(search);
  EXPECT_FALSE(lookup.folder);
  EXPECT_EQ(lookup.tried, std::vector<fs::path>{Path("missing")});
}

TEST_F(AssetFolderTest, TheMessageNamesEveryFolderTriedInOrder) {
  Make("build");
  const host::AssetLookup lookup = FindAssetFolder(Search("build"));
  ASSERT_FALSE(lookup.folder);
  const std::string message = host::MissingAssetsMessage(lookup.tried);
  const std::string installed = Path("share/dustline/assets").string();
  const std::string source = Path("source/assets").string();
  EXPECT_EQ(message, "game data not found; looked in: " + installed + ", " + source +
                         " (set DUSTLINE_ASSET_DIR to the folder holding it)");
}

TEST_F(AssetFolderTest, ThisProgramFindsTheSourceTreeFromTheBuildTree) {
  const host::AssetLookup& lookup = host::AssetFolderLookup();
  ASSERT_TRUE(lookup.folder) << host::MissingAssetsMessage(lookup.tried);
  EXPECT_TRUE(fs::is_regular_file(host::AssetFile("level1.toml"))) << host::AssetFile("level1.toml");
}

}  // namespace

// The store keeps the player's progress through what a real device does to it: actions grouped
// into one transaction, rows a newer version wrote, and a folder or disk that takes no writes.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/store/key_value_store.h"
#include "host/store/sqlite_store.h"
#include "support/child_process.h"
#include "store_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using store_tests::ReadBytes;
using store_tests::Sql;
using host::KeyValueStore;
using host::StoreTransaction;
using testing_support::TempFolder;

// The integer under `key` as another connection sees the file (-1 when there is none).
int64_t IntOnDisk(const fs::path& file, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  int64_t value = -1;
  if (sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

class StoreKeeps : public testing::Test {
 protected:
  void SetUp() override {
    host::LogBuffer::SetEcho(false);
    host::LogBuffer::Clear();
  }
  fs::path file() const { return folder_.path() / KeyValueStore::kFileName; }

  TempFolder folder_{"store-keeps"};
};

// ---- Transactions --------------------------------------------------------------------------------

TEST_F(StoreKeeps, TransactionLandsWholeWhenItsScopeEnds) {
  auto store = KeyValueStore::OpenInFolder(folder_.path());
  store->SetInt("Coins", 500);
  {
    StoreTransaction purchase(*store);
    store->SetInt("engineUgradecar1", 1);
    store->SetInt("Coins", store->GetInt("Coins") - 100);
    {
      StoreTransaction inner(*store);  // joins the outer one
      store->SetString("Name", "Rider");
    }
    EXPECT_EQ(store->GetInt("Coins"), 400);  // the action sees its own writes
    EXPECT_EQ(IntOnDisk(file(), "Coins"), 500);
    EXPECT_EQ(IntOnDisk(file(), "engineUgradecar1"), -1);
  }
  EXPECT_EQ(IntOnDisk(file(), "Coins"), 400);
  EXPECT_EQ(IntOnDisk(file(), "engineUgradecar1"), 1);
  store.reset();
  auto reopened = KeyValueStore::OpenInFolder(folder_.path());
  EXPECT_EQ(reopened->GetString("Name", "Player"), "Rider");
  EXPECT_TRUE(host::LogBuffer::Lines().empty());
}

TEST_F(StoreKeeps, ScopeLeftByAnExceptionWritesNothing) {
  for (const auto& open : {+[](const fs::path& folder) { return KeyValueStore::OpenInFolder(folder); },
                           +[](const fs::path&) { return KeyValueStore::InMemory(); }}) {
    auto store = open(folder_.path());
    store->SetInt("Coins", 300);
    try {
      StoreTransaction claim(*store);
      store->SetInt("Coins", 350);
      throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    store->SetInt("ChestsOpened", 2);  // later writes are their own again
    EXPECT_EQ(store->GetInt("ChestsOpened"), 2);
    if (dynamic_cast<host::SqliteStore*>(store.get())) {
      EXPECT_EQ(store->GetInt("Coins"), 300);
      EXPECT_EQ(IntOnDisk(file(), "Coins"), 300);
      EXPECT_EQ(IntOnDisk(file(), "ChestsOpened"), 2);
    }
  }
}

TEST_F(StoreKeeps, TransactionThatCannotCommitStaysForTheSessionOnly) {
  auto store = host::OpenStoreInFolder(folder_.path(), {.busyTimeoutMilliseconds = 20});
  store->SetInt("Coins", 500);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    StoreTransaction purchase(*store);
    store->SetInt("Material2Car1", 1);
    store->SetInt("Coins", store->GetInt("Coins") - 200);
  }
  EXPECT_EQ(store->GetInt("Coins"), 300);
  EXPECT_EQ(store->GetInt("Material2Car1"), 1);
  EXPECT_EQ(host::LogBuffer::Lines().size(), 1u);
  EXPECT_TRUE(host::LogBuffer::Contains("could not save a player action"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(IntOnDisk(file(), "Coins"), 500);
  EXPECT_EQ(IntOnDisk(file(), "Material2Car1"), -1);

  {
    StoreTransaction next(*store);  // the file is free again: this one lands
    store->SetInt("Coins", store->GetInt("Coins") + 50);
  }
  EXPECT_EQ(IntOnDisk(file(), "Coins"), 350);
  EXPECT_EQ(IntOnDisk(file(), "Material2Car1"), -1);  // still for this session only
  EXPECT_EQ(store->GetInt("Material2Car1"), 1);
}

// ---- Rows this version cannot read --------------------------------------------------------------

TEST_F(StoreKeeps, RowsOfOtherTypesAndNewColumnsAreLeftAlone) {
  {
    auto store = KeyValueStore::OpenInFolder(folder_.path());
    store->SetInt("Coins", 1250);
    store->SetInt("engineUgradecar1", 3);
  }
  Sql(file(),
      "PRAGMA ignore_check_constraints = 1;"
      "INSERT INTO prefs (key, int_value, text_value) VALUES ('handlingUgradecar1', 2.5, NULL);"
      "INSERT INTO prefs (key, int_value, text_value) VALUES ('Name', NULL, x'00ff10');"
      "ALTER TABLE prefs ADD COLUMN changed_at INTEGER;");
  const std::string before = ReadBytes(file());

  auto store = KeyValueStore::OpenInFolder(folder_.path());
  ASSERT_NE(dynamic_cast<host::SqliteStore*>(store.get()), nullptr);
  EXPECT_TRUE(host::LogBuffer::Lines().empty());  // nothing is wrong with the file
  EXPECT_EQ(store->GetInt("Coins"), 1250);
  EXPECT_EQ(store->GetInt("engineUgradecar1"), 3);
  EXPECT_EQ(store->GetInt("handlingUgradecar1"), 0);
  EXPECT_EQ(store->GetInt("handlingUgradecar1"), 0);
  EXPECT_EQ(store->GetString("Name", "Player"), "Player");
  const auto lines = host::LogBuffer::Lines();
  ASSERT_EQ(lines.size(), 2u);  // one per key, however often it is read
  EXPECT_NE(lines[0].find("'handlingUgradecar1' holds a real number"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("'Name' holds a blob"), std::string::npos) << lines[1];
  EXPECT_EQ(ReadBytes(file()), before);

  store->SetString("Name", "Rider");  // a write of the game's own type replaces the row
  EXPECT_EQ(store->GetString("Name", "Player"), "Rider");
  store.reset();
  for (const auto& entry : fs::directory_iterator(folder_.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

// ---- A folder or disk that takes no writes -------------------------------------------------------

constexpr const char* kModeVariable = "DUSTLINE_STORE_KEEPS_MODE";
constexpr const char* kFolderVariable = "DUSTLINE_STORE_KEEPS_FOLDER";
constexpr const char* kOutputVariable = "DUSTLINE_STORE_KEEPS_OUTPUT";
constexpr int32_t kSavedCoins = 4321;

// As an ordinary user, so that a test run by the superuser still meets the folder's permissions.
bool BecomeOrdinaryUser() {
  if (geteuid() != 0) return true;
  constexpr uid_t kNobody = 65534;
  return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// Where the folder cannot take writes: the store opens, shows the saved coins, keeps a purchase
// for the session and writes what it saw to the output file.
[[noreturn]] void OpenWithoutWrites(std::string_view mode, const fs::path& folder, const fs::path& output) {
  if (mode == "read-only-folder" && !BecomeOrdinaryUser()) std::_Exit(3);
  if (mode == "full-disk") {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails as on a full disk
    const rlimit none{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  std::string report;
  {
    auto store = KeyValueStore::OpenInFolder(folder);
    report += "shown " + std::to_string(store->GetInt("Coins")) + "\n";
    {
      StoreTransaction purchase(*store);
      store->SetInt("Coins", store->GetInt("Coins") - 100);
    }
    store->SetString("Name", "Session");
    report += "after " + std::to_string(store->GetInt("Coins")) + " " + store->GetString("Name") + "\n";
    for (const std::string& line : host::LogBuffer::Lines()) report += "log " + line + "\n";
  }
  const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &unlimited);  // the disk "has room" again for the report
  std::FILE* out = std::fopen(output.c_str(), "r+");
  if (!out) std::_Exit(4);
  std::fwrite(report.data(), 1, report.size(), out);
  std::fclose(out);
  std::_Exit(0);
}

[[maybe_unused]] const bool kRanAsChild = [] {
  const char* mode = std::getenv(kModeVariable);
  const char* folder = std::getenv(kFolderVariable);
  const char* output = std::getenv(kOutputVariable);
  if (!mode || !folder || !output) return false;
  host::LogBuffer::SetEcho(false);
  OpenWithoutWrites(mode, folder, output);
}();

// Every file of the folder with its size and a hash of its bytes (readable when they differ).
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string bytes = ReadBytes(entry.path());
    files[entry.path().filename()] = std::to_string(bytes.size()) + " bytes, hash " +
                                     std::to_string(std::hash<std::string>{}(bytes));
  }
  return files;
}

class StoreWithoutWrites : public testing::TestWithParam<const char*> {};

TEST_P(StoreWithoutWrites, ShowsTheSavedProgressSaysSoOnceAndTouchesNothing) {
  TempFolder temp("store-no-writes");
  const fs::path folder = temp.path() / "data";
  {
    auto store = KeyValueStore::OpenInFolder(folder);
    store->SetInt("Coins", kSavedCoins);
    store->SetString("Name", "Saved");
  }  // closed cleanly: the journal is folded in and removed
  const fs::path output = temp.path() / "child-output.txt";
  std::ofstream(output).put('\n');
  fs::permissions(output, fs::perms::all);
  const std::string mode = GetParam();
  if (mode == "read-only-folder") {
    fs::permissions(folder / KeyValueStore::kFileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  }
  const auto before = Contents(folder);

  ASSERT_EQ(testing_support::RunSelf(
                {{kModeVariable, mode}, {kFolderVariable, folder.string()}, {kOutputVariable, output.string()}}),
            0);
  fs::permissions(folder, fs::perms::owner_all);

  const std::string report = ReadBytes(output);
  EXPECT_NE(report.find("shown 4321\n"), std::string::npos) << report;
  EXPECT_NE(report.find("after 4221 Session\n"), std::string::npos) << report;
  std::vector<std::string> logged;
  for (size_t at = report.find("log "); at != std::string::npos; at = report.find("log ", at + 1)) {
    logged.push_back(report.substr(at, report.find('\n', at) - at));
  }
  ASSERT_EQ(logged.size(), 1u) << report;
  EXPECT_NE(logged[0].find("progress will not be kept until the folder is writable"), std::string::npos) << logged[0];
  EXPECT_EQ(Contents(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreWithoutWrites, testing::Values("read-only-folder", "full-disk"),
                         [](const auto& test) {
                           std::string name = test.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

// The player's progress store: values and defaults, the file on disk, restarts, recovery from a
// bad file and the in-memory fallback; plus the wall clocks it sits beside.

#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/store/key_value_store.h"
#include "host/store/memory_store.h"
#include "host/store/sqlite_store.h"
#include "host/store/wall_clock.h"
#include "support/child_process.h"
#include "store_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using store_tests::ReadBytes;
using store_tests::Sql;
using store_tests::WriteBytes;
using host::KeyValueStore;
using testing_support::TempFolder;

// Serves as both key and value. Pasted into a statement, its quote would end the string and the
// rest would run as SQL, so it comes back whole only if the store passes keys and values as data.
constexpr std::string_view kSqlKey = "Robert'); DROP TABLE prefs;--";

// ---- Files -------------------------------------------------------------------------------------

std::string Garbage(size_t size, unsigned seed) {
  // The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on every
  // run and a failure can be repeated.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// "progress.db.corrupt-20261223T104501Z", perhaps with "-2"...
bool IsCorruptName(std::string_view name) {
  constexpr std::string_view kPrefix = "progress.db.corrupt-";
  constexpr std::string_view kShape = "ddddddddTddddddZ";  // d: a digit
  // The length is checked before the loop indexes the name, so a short name is refused rather than
  // read past its end.
  if (!name.starts_with(kPrefix) || name.size() < kPrefix.size() + kShape.size()) return false;
  name.remove_prefix(kPrefix.size());
  for (size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = name[i] >= '0' && name[i] <= '9';
    // At a 'd' the name must have a digit; anywhere else it must have the very character of the
    // shape, here T or Z.
    if (kShape[i] == 'd' ? !digit : name[i] != kShape[i]) return false;
  }
  name.remove_prefix(kShape.size());
  if (name.empty()) return true;
  // A counter needs a dash and at least one digit after it. So "-2" passes, while the "-wal" and
  // "-shm" of a moved journal fail at their first letter and are not counted as stores.
  return name.size() > 1 && name[0] == '-' && name.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// The files a recovery moved aside, without their -wal / -shm companions.
std::vector<fs::path> CorruptFiles(const fs::path& folder) {
  // A folder is listed in no particular order, so callers count the result or sort what they read
  // from it.
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (IsCorruptName(entry.path().filename().string())) found.push_back(entry.path());
  }
  return found;
}

// Appends to the file name itself; the path's / operator would make the suffix a name inside a
// folder.
fs::path WithSuffix(fs::path file, std::string_view suffix) {
  file += std::string(suffix);
  return file;
}

// ---- Another process on the same folder --------------------------------------------------------

constexpr const char* kChildModeVariable = "DUSTLINE_STORE_TEST_CHILD";
// Both variables must be set for the program to act as a child, so an ordinary test run goes on to
// the tests.
constexpr const char* kChildFolderVariable = "DUSTLINE_STORE_TEST_FOLDER";

using Value = std::variant<int32_t, std::string_view>;
// Holds views, not copies, so the text behind key and value must outlive it; the tables below use
// literals and a constant.
struct Saved {
  std::string_view key;
  Value value;
};
// Covers the kinds of value that a restart could damage: quotes, a number kept as text that is too
// long for 32 bits, the smallest integer and an empty text. That integer is written as a
// subtraction because 2147483648 does not fit an int.
const Saved kSavedByChild[] = {
    {"Coins", 1250}, {"engineUgradecar1", 3}, {"Name", "Dusty 'Two Wheels' O'Dune"}, {"LastChestOpen", "638396640000000000"},
    {"Negative", -2147483647 - 1}, {"Empty", ""}, {kSqlKey, kSqlKey},
};
// Replaces two of the child's keys and adds a new one. The name becomes empty, which must count as
// a saved value and not as a missing one.
const Saved kSavedByParent[] = {{"Coins", 1150}, {"AskName", 1}, {"Name", ""}};

void SaveAll(KeyValueStore& store, const std::vector<Saved>& values) {
  for (const Saved& saved : values) {
    if (const auto* number = std::get_if<int32_t>(&saved.value)) {
      store.SetInt(saved.key, *number);
    } else {
      store.SetString(saved.key, std::get<std::string_view>(saved.value));
    }
  }
}

// Describes every value that differs; empty when all are there.
std::string Mismatches(const KeyValueStore& store, const std::vector<Saved>& values) {
  // The defaults -1 and "<default>" appear in neither table, so a missing key or one of the wrong
  // type shows up as a difference. Do not add either of them as a saved value.
  std::string found;
  for (const Saved& saved : values) {
    if (const auto* number = std::get_if<int32_t>(&saved.value)) {
      const int32_t stored = store.GetInt(saved.key, -1);
      if (stored != *number) found += std::string(saved.key) + "=" + std::to_string(stored) + "; ";
    } else {
      const std::string stored = store.GetString(saved.key, "<default>");
      if (stored != std::get<std::string_view>(saved.value)) found += std::string(saved.key) + "=" + stored + "; ";
    }
  }
  return found;
}

// What the parent expects after it wrote its values over the child's.
std::vector<Saved> AfterParent() {
  std::vector<Saved> all(std::begin(kSavedByChild), std::end(kSavedByChild));
  for (const Saved& saved : kSavedByParent) {
    // Dropping the old entry first leaves one expectation per key. Coins and Name lose the child's
    // values and AskName is new, so 7 entries become 5 + 3 = 8.
    std::erase_if(all, [&](const Saved& s) { return s.key == saved.key; });
    all.push_back(saved);
  }
  return all;
}

// The exit status is the child's whole answer: 0 for success, 1 for values that differ, 2 for an
// unknown mode. The store is local to this function, so it is closed before the caller ends the
// process.
int RunChild(std::string_view mode, const fs::path& folder) {
  auto store = KeyValueStore::OpenInFolder(folder);
  if (mode == "write") {
    SaveAll(*store, {std::begin(kSavedByChild), std::end(kSavedByChild)});
    return 0;
  }
  if (mode == "check") {
    const std::string mismatches = Mismatches(*store, AfterParent());
    if (!mismatches.empty()) std::fprintf(stderr, "child found: %s\n", mismatches.c_str());
    return mismatches.empty() ? 0 : 1;
  }
  return 2;
}

// Started again as a child (see RunSelf), this program does the child's work before any test runs.
[[maybe_unused]] const bool kRanAsChild = [] {
  // Objects at namespace scope in one file are initialised from top to bottom, so this must stay
  // below the tables of saved values that the child's work reads.
  const char* mode = std::getenv(kChildModeVariable);
  const char* folder = std::getenv(kChildFolderVariable);
  if (!mode || !folder) return false;
  // Ends the process on the spot, so the child never reaches the test runner and cannot start
  // children of its own.
  std::_Exit(RunChild(mode, folder));
}();

// Runs this test program again as a child in the given mode; returns its exit status.
int RunSelf(std::string_view mode, const fs::path& folder) {
  return testing_support::RunSelf({{kChildModeVariable, std::string(mode)}, {kChildFolderVariable, folder.string()}});
}

// ---- Behaviour shared by the file store and the memory store -----------------------------------

struct Backend {
  // Names the test and opens the store. The memory store ignores the folder, so both kinds can run
  // through the same tests.
  const char* name;
  std::function<std::unique_ptr<KeyValueStore>(const fs::path& folder)> open;
};

// GoogleTest finds this by its name and parameter types and prints the name in place of the
// struct's raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class StoreSemantics : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    host::LogBuffer::SetEcho(false);
    host::LogBuffer::Clear();
    store_ = GetParam().open(folder_.path());
    ASSERT_TRUE(store_);
  }
  void TearDown() override { store_.reset(); }  // before the folder goes

  TempFolder folder_{"store"};
  std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreSemantics, IntegersRoundTrip) {
  // The list runs to both ends of the 32-bit range. The default 77 is not in it, so a read that
  // fell back to the default would not pass.
  for (int32_t value : {0, 1, -1, 100, 123456789, INT32_MAX, INT32_MIN}) {
    store_->SetInt("Coins", value);
    EXPECT_EQ(store_->GetInt("Coins", 77), value);
    EXPECT_EQ(store_->DescribeValue("Coins"), std::to_string(value));
  }
}

TEST_P(StoreSemantics, TextsRoundTrip) {
  // The explicit length 10 (3 letters, a zero byte, 6 letters) keeps what follows the zero byte,
  // which a plain literal would lose. The text of 20000 characters is longer than a 4096-byte
  // database page.
  const std::string texts[] = {
      "Player", "", " padded ", "Zoë – ダスト", std::string("nul\0inside", 10), std::string(20000, 'x'),
      "it's \"quoted\"; DELETE FROM prefs; --", "638396640000000000",
  };
  for (const std::string& text : texts) {
    store_->SetString("Name", text);
    EXPECT_EQ(store_->GetString("Name", "Player"), text);
    EXPECT_EQ(store_->DescribeValue("Name"), text);
  }
}

TEST_P(StoreSemantics, KeysNeverWrittenReadTheDefault) {
  EXPECT_EQ(store_->GetInt("Coins"), 0);
  EXPECT_EQ(store_->GetInt("Coins", 42), 42);
  EXPECT_EQ(store_->GetString("Name", "Player"), "Player");
  EXPECT_EQ(store_->GetString("LastChestOpen"), "");
  // Only this call tells a key that was never written from one that holds an empty text; the
  // getters show a default for the first.
  EXPECT_EQ(store_->DescribeValue("Coins"), std::nullopt);
}

TEST_P(StoreSemantics, EmptyTextIsStoredNotTheDefault) {
  // SQLite binds a null text pointer as NULL, and a row without any value is not an empty text.
  // The store must therefore handle this view differently from a pointer to "".
  store_->SetString("Name", std::string_view{});  // a view with no data at all
  store_->SetString("LastChestOpen", "");
  EXPECT_EQ(store_->GetString("Name", "Player"), "");
  EXPECT_EQ(store_->GetString("LastChestOpen", "unset"), "");
  EXPECT_EQ(store_->DescribeValue("Name"), "");
}

TEST_P(StoreSemantics, ReadOfTheOtherTypeGivesTheDefault) {
  store_->SetString("Coins", "500");
  store_->SetInt("Name", 7);
  // Nothing is converted between types: the text "500" does not read as the number 500, and the 7
  // does not read as text.
  EXPECT_EQ(store_->GetInt("Coins", -3), -3);
  EXPECT_EQ(store_->GetString("Name", "Player"), "Player");
  // A later write of the other type replaces the value and its type.
  store_->SetInt("Coins", 500);
  store_->SetString("Name", "Rider");
  EXPECT_EQ(store_->GetInt("Coins", -3), 500);
  EXPECT_EQ(store_->GetString("Name", "Player"), "Rider");
  // The text replaced the earlier 7 instead of being kept next to it, so the integer read is back
  // to its default.
  EXPECT_EQ(store_->GetInt("Name", -3), -3);
}

TEST_P(StoreSemantics, KeysAreExactAndCaseSensitive) {
  store_->SetInt("car1Material", 1);
  store_->SetInt("Material2Car1", 1);
  // Each of these differs from a written key only by the case of a letter or by one space.
  for (std::string_view other : {"Car1Material", "car1material", "car1Material ", " car1Material", "material2Car1"}) {
    EXPECT_EQ(store_->GetInt(other, -1), -1) << other;
  }
  store_->SetInt("", 9);  // even the empty key is a key
  EXPECT_EQ(store_->GetInt("", 0), 9);
  EXPECT_EQ(store_->GetInt("car1Material"), 1);
}

TEST_P(StoreSemantics, KeyWithQuotesAndSqlRoundTrips) {
  store_->SetInt("Coins", 300);
  store_->SetString(kSqlKey, kSqlKey);
  store_->SetInt("x' OR '1'='1", 5);
  EXPECT_EQ(store_->GetString(kSqlKey), kSqlKey);
  EXPECT_EQ(store_->GetInt("x' OR '1'='1"), 5);
  EXPECT_EQ(store_->GetInt("Coins"), 300);
  // The key whose text begins with x and a quote must not be cut at the quote, which would have
  // stored a value under "x".
  EXPECT_EQ(store_->GetInt("x"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreSemantics,
                         testing::Values(Backend{"Memory", [](const fs::path&) { return KeyValueStore::InMemory(); }},
                                         Backend{"File", [](const fs::path& folder) {
                                                   return KeyValueStore::OpenInFolder(folder);
                                                 }}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- The file -----------------------------------------------------------------------------------

class StoreFile : public testing::Test {
 protected:
  // No store is opened here: these tests choose when to open, close and reopen it, and with which
  // options.
  void SetUp() override {
    host::LogBuffer::SetEcho(false);
    host::LogBuffer::Clear();
  }
  fs::path file() const { return folder_.path() / KeyValueStore::kFileName; }

  TempFolder folder_{"store-file"};
};

// Reads through a separate connection, so it sees what is in the file and not what the store holds
// in memory. The result is the first column of the first row; "<error>" remains when the statement
// cannot be prepared or gives no row.
std::string QueryText(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  std::string result = "<error>";
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(statement, 0);
    // The text belongs to the statement, so it is copied here, before the statement is finalized.
    result = text ? reinterpret_cast<const char*>(text) : "<null>";
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return result;
}

TEST_F(StoreFile, CreatesTheFolderAndOneTableInWriteAheadMode) {
  // Neither of the two folders exists yet, so opening has to create both levels.
  const fs::path folder = folder_.path() / "nested" / "data";
  auto store = KeyValueStore::OpenInFolder(folder);
  // A store that could not use the folder would fall back to memory and still answer correctly, so
  // the type is checked before anything else.
  ASSERT_NE(dynamic_cast<host::SqliteStore*>(store.get()), nullptr);
  store->SetInt("Coins", 10);
  store->SetString("Name", "Rider");
  const fs::path db = folder / KeyValueStore::kFileName;
  // SQLite records write-ahead mode in the file itself, which is why another connection can ask
  // for it.
  EXPECT_EQ(QueryText(db, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(QueryText(db, "SELECT group_concat(name || ':' || type, ',') FROM pragma_table_info('prefs')"),
            "key:TEXT,int_value:INTEGER,text_value:TEXT");
  EXPECT_EQ(QueryText(db, "SELECT count(*) FROM prefs WHERE key = 'Coins' AND int_value = 10 AND text_value IS NULL"),
            "1");
  EXPECT_EQ(QueryText(db, "SELECT count(*) FROM prefs WHERE key = 'Name' AND int_value IS NULL AND text_value = 'Rider'"),
            "1");
  // The table itself refuses a row with both values or neither.
  for (const char* bad : {"INSERT INTO prefs VALUES ('both', 1, 'one')", "INSERT INTO prefs VALUES ('neither', NULL, NULL)",
                          "INSERT INTO prefs VALUES ('typed', 'text in the number', NULL)"}) {
    EXPECT_EQ(QueryText(db, bad), "<error>") << bad;
  }
  EXPECT_TRUE(host::LogBuffer::Lines().empty());
}

TEST_F(StoreFile, SqlInAKeyLeavesTheTableIntactAfterReopening) {
  {
    auto store = KeyValueStore::OpenInFolder(folder_.path());
    store->SetString(kSqlKey, kSqlKey);
    store->SetInt("Coins", 40);
  }
  auto store = KeyValueStore::OpenInFolder(folder_.path());
  EXPECT_EQ(store->GetString(kSqlKey), kSqlKey);
  EXPECT_EQ(store->GetInt("Coins"), 40);
  // Two rows mean that the odd key was stored as an ordinary row and that the table is still
  // there.
  EXPECT_EQ(QueryText(file(), "SELECT count(*) FROM prefs"), "2");
  EXPECT_TRUE(CorruptFiles(folder_.path()).empty());
}

TEST_F(StoreFile, ValuesSurviveARestartInAnotherProcess) {
  // The child has ended by the time this returns, so the values read next can only have come
  // through the file.
  ASSERT_EQ(RunSelf("write", folder_.path()), 0);
  {
    auto store = KeyValueStore::OpenInFolder(folder_.path());
    EXPECT_EQ(Mismatches(*store, {std::begin(kSavedByChild), std::end(kSavedByChild)}), "");
    SaveAll(*store, {std::begin(kSavedByParent), std::end(kSavedByParent)});
  }
  // The block above has closed the parent's store, and a second child now checks the mix of both
  // sets of values.
  EXPECT_EQ(RunSelf("check", folder_.path()), 0);
  EXPECT_TRUE(CorruptFiles(folder_.path()).empty());
}

TEST_F(StoreFile, FailedWriteStaysVisibleForTheSessionOnly) {
  // The short wait keeps the test quick, since the lock taken below is not released while the
  // store waits.
  auto store = host::OpenStoreInFolder(folder_.path(), {.busyTimeoutMilliseconds = 20});
  store->SetInt("Coins", 5);
  // Another process holds the write lock for longer than the store waits.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // An immediate transaction takes the write lock at once, without needing a write. In write-ahead
  // mode others can still read, so it is the store's writes that fail.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("Coins", 7);
  store->SetString("Name", "Locked");
  // The file still holds 5. The reads must prefer the values that could not be saved, or the
  // player would see progress jump back during the session.
  EXPECT_EQ(store->GetInt("Coins"), 7);
  EXPECT_EQ(store->GetString("Name", "Player"), "Locked");
  EXPECT_EQ(store->DescribeValue("Coins"), "7");
  // One line for the run of failed writes, not one per write.
  EXPECT_EQ(host::LogBuffer::Lines().size(), 1u);
  EXPECT_TRUE(host::LogBuffer::Contains("could not save 'Coins'"));
  EXPECT_TRUE(host::LogBuffer::Contains("will not be saved until the folder can be written"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  store->SetInt("Coins", 8);  // saved again once the file is free
  store.reset();
  auto reopened = KeyValueStore::OpenInFolder(folder_.path());
  EXPECT_EQ(reopened->GetInt("Coins"), 8);
  // The failed write of the name is not repeated when the file is free again. Only the later write
  // of Coins reached the disk, so the name is back to its default.
  EXPECT_EQ(reopened->GetString("Name", "Player"), "Player");
}

// ---- A file that is not a store -----------------------------------------------------------------

struct BadFile {
  // One way to spoil the file: how to make it, and the words the log line must contain.
  const char* name;
  std::function<void(const fs::path& file)> make;
  const char* reason;        // what the log line says is wrong
  bool withJournal = false;  // leaves -wal and -shm files beside it
};

constexpr size_t kPageSize = 4096;  // SQLite's default

// A real store of a few pages, closed, as bytes.
std::string StoreWithRows(const fs::path& file) {
  {
    auto store = KeyValueStore::OpenInFolder(file.parent_path());
    // 400 texts of 50 characters are 20000 bytes, more than four pages, so there are pages beyond
    // the first to damage.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(50, 'v'));
  }
  // Closing the store above folded its journal into the file, so the bytes are complete. The log
  // is cleared because the recovery test expects exactly one line.
  host::LogBuffer::Clear();
  return ReadBytes(file);
}

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

void MakeStoreWithDamagedPages(const fs::path& file) {
  std::string bytes = StoreWithRows(file);
  ASSERT_GT(bytes.size(), 3 * kPageSize);
  const std::string garbage = Garbage(bytes.size() - kPageSize, 11);
  // The first page holds the database header and stays whole, so the file still passes for a
  // database until its other pages are read. The replacement has the same length, which keeps the
  // file's size.
  bytes.replace(kPageSize, garbage.size(), garbage);  // every page after the first
  WriteBytes(file, bytes);
}

// Readable throughout, but one key in the table no longer matches its index: only the
// integrity check finds it.
void MakeStoreWithIndexOutOfStep(const fs::path& file) {
  std::string bytes = StoreWithRows(file);
  // Starts at the second page because the first begins with the file header, not with the byte
  // that gives the page's type.
  for (size_t page = kPageSize; page + kPageSize <= bytes.size(); page += kPageSize) {
    if (bytes[page] != 0x0d) continue;  // only leaf pages of a table
    const size_t at = bytes.find("key", page);
    if (at + 3 > page + kPageSize) continue;
    // Three letters replace three, so nothing in the page moves and the row stays readable. Its
    // key now starts with "KEY" while the index still holds "key", which is the mismatch to be
    // found.
    bytes.replace(at, 3, "KEY");
    WriteBytes(file, bytes);
    return;
  }
  FAIL() << "no table page found";
}

// The kinds fail at different depths: as a database at all, in the pages, in the integrity check
// and in the schema. The header case is 16 + 8176 = 8192 bytes, exactly two pages, so its size
// alone does not give it away.
const BadFile kBadFiles[] = {
    {"PlainText", [](const fs::path& f) { WriteBytes(f, "Coins=500\nName=Player\n"); }, "not a database"},
    {"SqliteHeaderThenGarbage",
     [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + Garbage(8176, 3)); },
     "not a database"},
    {"DamagedPages", MakeStoreWithDamagedPages, "malformed"},
    {"IndexOutOfStep", MakeStoreWithIndexOutOfStep, "integrity check failed: row"},
    {"WrongSchema",
     [](const fs::path& f) { Sql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('Coins', 9)"); },
     "no prefs table"},
    {"OtherTablesOnly", [](const fs::path& f) { Sql(f, "CREATE TABLE scores (name TEXT, points INTEGER)"); }, "no prefs table"},
    {"GarbageWithJournal", [](const fs::path& f) {
       // Garbage with a different seed for each file, so a journal swapped with the database would
       // not compare equal.
       WriteBytes(f, Garbage(5000, 5));
       WriteBytes(WithSuffix(f, "-wal"), Garbage(3000, 6));
       WriteBytes(WithSuffix(f, "-shm"), Garbage(32768, 7));
     }, "not a database", true},
};

class StoreRecovery : public testing::TestWithParam<BadFile> {
 protected:
  void SetUp() override {
    host::LogBuffer::SetEcho(false);
    host::LogBuffer::Clear();
  }
  fs::path file() const { return folder_.path() / KeyValueStore::kFileName; }

  TempFolder folder_{"store-recovery"};
};

TEST_P(StoreRecovery, BadFileIsMovedAsideAndAFreshStoreStarts) {
  GetParam().make(file());
  // Read before the store opens, because opening moves the file away.
  const std::string original = ReadBytes(file());
  const std::string originalJournal = ReadBytes(WithSuffix(file(), "-wal"));

  auto store = KeyValueStore::OpenInFolder(folder_.path());

  const auto moved = CorruptFiles(folder_.path());
  ASSERT_EQ(moved.size(), 1u);
  // The player's data must be moved byte for byte, so that it can still be looked at or rescued
  // later.
  EXPECT_EQ(ReadBytes(moved[0]), original);
  // Journal files go with it (for the other kinds the trial open itself may have left an empty one).
  if (GetParam().withJournal) {
    EXPECT_EQ(ReadBytes(WithSuffix(moved[0], "-wal")), originalJournal);
    EXPECT_TRUE(fs::exists(WithSuffix(moved[0], "-shm")));
  }
  const auto lines = host::LogBuffer::Lines();
  ASSERT_EQ(lines.size(), 1u);
  // The one line has to name the bad file, the place it went to and the reason.
  EXPECT_NE(lines[0].find(file().string() + " is not a valid store"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(moved[0].string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];

  ASSERT_NE(dynamic_cast<host::SqliteStore*>(store.get()), nullptr);
  EXPECT_EQ(store->GetInt("Coins"), 0);
  store->SetInt("Coins", 60);
  store.reset();
  auto reopened = KeyValueStore::OpenInFolder(folder_.path());
  EXPECT_EQ(reopened->GetInt("Coins"), 60);
  // Still one after reopening: the fresh file counts as valid and does not set off a second
  // recovery.
  EXPECT_EQ(CorruptFiles(folder_.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreRecovery, testing::ValuesIn(kBadFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StoreRecoveryNames, EveryBadFileKeepsItsOwnName) {
  host::LogBuffer::SetEcho(false);
  TempFolder folder("store-names");
  const fs::path file = folder.path() / KeyValueStore::kFileName;
  for (const char* content : {"first bad file", "second bad file"}) {
    WriteBytes(file, content);
    // The returned store is dropped at once and so closed, which leaves the file free to be
    // overwritten in the next round.
    KeyValueStore::OpenInFolder(folder.path());
  }
  std::vector<std::string> contents;
  for (const auto& moved : CorruptFiles(folder.path())) contents.push_back(ReadBytes(moved));
  // Both moves can fall within the same second, the finest step of the time in the name, so the
  // second may need a counter. Sorting makes the comparison independent of the folder's listing
  // order.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file"}));
}

// ---- A folder that cannot hold the file ---------------------------------------------------------

TEST(StoreFallback, UnusableFolderGivesAWorkingMemoryStore) {
  host::LogBuffer::SetEcho(false);
  TempFolder temp("store-fallback");
  WriteBytes(temp.path() / "regular-file", "not a folder");
  // One path needs a folder inside a regular file, the other is the regular file itself. Neither
  // can become a folder, whatever rights the test runs with.
  const fs::path folders[] = {temp.path() / "regular-file" / "data", temp.path() / "regular-file"};
  for (const fs::path& folder : folders) {
    host::LogBuffer::Clear();
    auto store = KeyValueStore::OpenInFolder(folder);
    ASSERT_NE(dynamic_cast<host::MemoryStore*>(store.get()), nullptr) << folder;
    store->SetInt("Coins", 3);
    // The fallback too must keep an empty text apart from a missing one.
    store->SetString("Name", "");
    EXPECT_EQ(store->GetInt("Coins"), 3);
    EXPECT_EQ(store->GetString("Name", "Player"), "");
    const auto lines = host::LogBuffer::Lines();
    ASSERT_EQ(lines.size(), 1u) << folder;
    EXPECT_NE(lines[0].find("cannot use the data folder " + folder.string()), std::string::npos) << lines[0];
  }
  // A failed open must leave what stands in its way as it was.
  EXPECT_EQ(ReadBytes(temp.path() / "regular-file"), "not a folder");
}

// ---- The game's access through the engine's services ---------------------------------------------

TEST(StorePlayerPrefs, ReadsAndWritesTheProvidedStore) {
  auto store = KeyValueStore::InMemory();
  // Takes a plain pointer, so the store is declared first and is destroyed after the service has
  // been withdrawn.
  host::ScopedService<KeyValueStore> provided(store.get());
  host::PlayerPrefs::SetInt("Coins", 250);
  host::PlayerPrefs::SetString("Name", "Rider");
  EXPECT_EQ(store->GetInt("Coins"), 250);
  EXPECT_EQ(host::PlayerPrefs::GetInt("Coins"), 250);
  EXPECT_EQ(host::PlayerPrefs::GetString("Name", "Player"), "Rider");
  EXPECT_EQ(host::PlayerPrefs::GetString("LastChestOpen1"), "");
  EXPECT_EQ(host::PlayerPrefs::GetInt("ChestsOpened", 4), 4);
}

// ---- Wall clocks --------------------------------------------------------------------------------

constexpr uint64_t kSecond = host::WallClock::kTicksPerSecond;

TEST(StoreWallClock, OffsetClockShiftsItsBase) {
  // Ninety seconds later is past 02:00, when summer time began in some zones on this date. The
  // shift is plain arithmetic on ticks, so the expected value has no hour added.
  const uint64_t base = host::TicksFromLocalDate(2025, 3, 30, 1, 59, 59);
  host::FakeWallClock fake(base);
  struct Case {
    double offsetSeconds;
    uint64_t expected;
  };
  const Case cases[] = {
      {0, base}, {90, base + 90 * kSecond}, {-3600, base - 3600 * kSecond}, {0.25, base + kSecond / 4},
      {-86400.5, base - 86400 * kSecond - kSecond / 2}, {1e-7, base + 1},
  };
  host::OffsetWallClock clock(fake, 0);
  for (const Case& c : cases) {
    // One tick is 100 nanoseconds, so 0.25 s is a quarter of a second's ticks and 1e-7 s is a
    // single one. Fractions must also survive in negative shifts, as in a day and a half second
    // back.
    clock.SetOffsetSeconds(c.offsetSeconds);
    EXPECT_EQ(clock.NowTicks(), c.expected) << c.offsetSeconds;
  }
  fake.AdvanceSeconds(10);
  clock.SetOffsetSeconds(-10);
  // Ten seconds forward and ten back cancel out, which shows that the base clock is read at each
  // call and not once at the start.
  EXPECT_EQ(clock.NowTicks(), base);
  // Five seconds less six would be below zero, and an unsigned subtraction would wrap to a huge
  // time; the result must stop at 0.
  EXPECT_EQ(host::OffsetWallClock(host::FakeWallClock(5 * kSecond), -6).NowTicks(), 0u);
  // Shifts past either end of a stamp's range stop at the end; NaN shifts nothing.
  constexpr uint64_t kLast = std::numeric_limits<uint64_t>::max();
  for (const auto& [offset, expected] : std::initializer_list<std::pair<double, uint64_t>>{
           {1e300, kLast}, {-1e300, 0}, {std::numeric_limits<double>::infinity(), kLast},
           {-std::numeric_limits<double>::infinity(), 0}, {std::nan(""), fake.NowTicks()}}) {
    // Converting a double to an integer that cannot hold it is undefined in C++, so these values
    // must be dealt with before any conversion. NaN expects the fake clock's present time, now ten
    // seconds past the base.
    clock.SetOffsetSeconds(offset);
    EXPECT_EQ(clock.NowTicks(), expected) << offset;
  }
}

// Sets TZ for one scope.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copies the old value, because the pointer from getenv may no longer be good after setenv.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    // Only the variable changes here, without tzset, so the clock under test has to notice the new
    // zone by itself.
    setenv("TZ", zone, 1);
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      // A variable that was not set must go away again, since an empty TZ is not the same as none.
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

uint64_t UniversalTicksNow() {
  constexpr uint64_t kUnixEpoch = 621'355'968'000'000'000;  // 1970-01-01 in ticks since year 1
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // Nanoseconds divided by 100 are ticks: one second is 1,000,000,000 ns, or 10,000,000 ticks.
  return kUnixEpoch + static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}

TEST(StoreWallClock, SystemClockReadsTheLocalZoneAtEachCall) {
  struct Case {
    const char* zone;
    int64_t offsetSeconds;  // local minus universal time
  };
  // The sign in a TZ string is the reverse of the usual one: -5:30 lies east of Greenwich, so
  // local time is 5 * 3600 + 1800 = 19800 seconds ahead. The part in angle brackets is only the
  // zone's label.
  const Case cases[] = {{"UTC0", 0}, {"<+0530>-5:30", 19800}, {"<-08>8", -28800}};
  host::SystemWallClock clock;
  for (const Case& c : cases) {
    ScopedTimeZone zone(c.zone);
    // Reading universal time on both sides of the call gives exact bounds, so the test needs no
    // tolerance and does not fail on a slow machine.
    const uint64_t before = UniversalTicksNow();
    const uint64_t local = clock.NowTicks();
    const uint64_t after = UniversalTicksNow();
    // For a zone behind universal time the cast wraps the negative shift to a huge unsigned
    // number. Adding it wraps back, so before + shift is still the right, smaller value.
    const auto shift = static_cast<uint64_t>(c.offsetSeconds * static_cast<int64_t>(kSecond));
    EXPECT_GE(local, before + shift) << c.zone;
    EXPECT_LE(local, after + shift) << c.zone;
  }
}

}  // namespace

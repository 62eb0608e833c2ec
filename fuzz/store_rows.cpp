// The progress store's rows: whatever rows a file holds (any key, any of SQLite's types, any
// bytes) or whatever bytes the file itself is, the store opens, every read of a game key gives
// a value of the game's type, the coins never read negative, and a player action still lands.
//
// Input: the first byte picks the form. Even: rows, each as [key length | 0x80 + game key
// number][key bytes][type: 0 integer, 1 real, 2 text, 3 blob][value length][value bytes]. Odd:
// the rest is the whole file.

#include <sqlite3.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_input.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/store/key_value_store.h"
#include "progress/keys.h"
#include "progress/wallet.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole fuzzing process, emptied before each input.
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "dustline-fuzz-store-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    fuzz::Require(made != nullptr, "a temporary folder");
    return fs::path(made);
  }();
  return folder;
}

struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 1;
  bool More() const { return at < size; }
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::string Bytes(size_t count) {
    count = std::min(count, size - std::min(at, size));
    std::string out(reinterpret_cast<const char*>(data + at), count);
    at += count;
    return out;
  }
};

void InsertRows(const fs::path& file, Reader& in) {
  host::KeyValueStore::OpenInFolder(file.parent_path());  // the table as the game makes it
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA ignore_check_constraints = 1", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, ?3)", -1,
                     &insert, nullptr);
  for (int row = 0; row < 64 && in.More(); ++row) {
    const uint8_t keyByte = in.Byte();
    const std::string key = (keyByte & 0x80)
                                ? std::string(progress::kAllKeys[(keyByte & 0x7f) % progress::kAllKeys.size()])
                                : in.Bytes(keyByte % 32);
    const uint8_t type = in.Byte() % 4;
    const std::string value = in.Bytes(in.Byte());
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int column = (type == 2 || (type == 3 && value.size() % 2)) ? 3 : 2;  // blobs go in either column
    sqlite3_bind_null(insert, column == 2 ? 3 : 2);
    int64_t number = 0;
    std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
    double real = 0;
    std::memcpy(&real, value.data(), std::min(value.size(), sizeof real));
    if (type == 0) sqlite3_bind_int64(insert, column, number);
    if (type == 1) sqlite3_bind_double(insert, column, real);
    if (type == 2) sqlite3_bind_text(insert, column, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (type == 3) sqlite3_bind_blob(insert, column, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  host::LogBuffer::SetEcho(false);
  host::LogBuffer::Clear();
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(Folder(), ignored)) fs::remove_all(entry.path(), ignored);
  const fs::path file = Folder() / host::KeyValueStore::kFileName;
  Reader in{data, size};
  if (data[0] % 2 == 0) {
    InsertRows(file, in);
  } else {
    std::ofstream(file, std::ios::binary) << in.Bytes(size);
  }

  auto store = host::KeyValueStore::OpenInFolder(Folder());
  fuzz::Require(store != nullptr, "the store always opens");
  host::ScopedService<host::KeyValueStore> provided(store.get());
  for (std::string_view key : progress::kAllKeys) {
    (void)store->GetInt(key, 0);
    (void)store->GetString(key, "");
    (void)store->DescribeValue(key);
  }
  const int32_t coins = progress::StoredCoins();
  fuzz::Require(coins >= 0, "coins never read negative");
  {
    host::StoreTransaction claim(*store);
    progress::ChangeCoins(50);
    store->SetString(progress::kLastChestOpen1, "638396640000000000");
  }
  fuzz::Require(progress::StoredCoins() >= coins, "a reward never lowers the balance");
  fuzz::Require(store->GetString(progress::kLastChestOpen1) == "638396640000000000", "the claim reads back");
  return 0;
}

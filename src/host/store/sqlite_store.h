#pragma once
// The progress store in an SQLite file: one table "prefs" holding, per key, either an integer or a
// text. Write-ahead journal with full syncs, every write its own committed transaction, bound
// parameters only (statements prepared once at open).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/store/key_value_store.h"
#include "host/store/memory_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace host {

struct SqliteStoreOptions {
  int busyTimeoutMilliseconds = 2000;  ///< how long a write waits while another process holds the file
};

class SqliteStore final : public KeyValueStore {
 public:
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
  void SetInt(std::string_view key, int32_t value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  std::optional<std::string> DescribeValue(std::string_view key) const override;

  const std::filesystem::path& file() const { return file_; }

  // Why a file could not be opened as a store.
  enum class Problem { None, NotAStore, CannotWrite };
  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // set on success
    Problem problem = Problem::None;
    std::string reason;                  // one short phrase for the log
  };
  // Opens or creates the store file; never moves or deletes anything.
  static OpenResult TryOpen(const std::filesystem::path& file, const SqliteStoreOptions& options = {});

 private:
  SqliteStore(std::filesystem::path file, sqlite3* db);
  struct Stored;
  std::optional<Stored> Read(std::string_view key) const;
  bool Write(sqlite3_stmt* statement, std::string_view key);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsertInt_ = nullptr;
  sqlite3_stmt* upsertText_ = nullptr;
  // Values whose write failed (disk full, file locked too long): the session still sees them.
  MemoryStore unsaved_;
};

// "progress.db" in the folder, created with the folder when missing. A file that is not a valid
// store is renamed to "progress.db.corrupt-<UTC time>" (with its -wal and -shm) and a fresh store
// started; a folder that cannot hold the file gives a MemoryStore. Either is logged in one line.
std::unique_ptr<KeyValueStore> OpenStoreInFolder(const std::filesystem::path& folder,
                                                 const SqliteStoreOptions& options = {});

}  // namespace host

#pragma once
// The progress store in an SQLite file: one table "prefs" holding, per key, either an integer or a
// text. Write-ahead journal with full syncs, every write its own committed transaction unless a
// StoreTransaction groups several into one, bound parameters only (statements prepared once at
// open). A row this version cannot read (a real number, a blob, columns of a newer version) is
// left as it is: its key reads the default, with one log line.

#include <filesystem>
#include <array>
#include <memory>
#include <set>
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
  void BeginTransaction() override;
  void EndTransaction(bool commit) override;

  const std::filesystem::path& file() const { return file_; }
  // Opened for reading only: every write is kept for the session alone.
  bool readOnly() const { return readOnly_; }

  // Why a file could not be opened as a store.
  enum class Problem { None, NotAStore, CannotWrite };
  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // set on success
    Problem problem = Problem::None;
    std::string reason;                  // one short phrase for the log
  };
  // Opens or creates the store file; never moves or deletes anything.
  static OpenResult TryOpen(const std::filesystem::path& file, const SqliteStoreOptions& options = {});
  // Opens an existing store for reading only, touching nothing on disk: no journal, no lock
  // files, no checkpoint (for a folder or disk that cannot take writes).
  static OpenResult TryOpenReadOnly(const std::filesystem::path& file);

  struct Opening;  // a file being opened

 private:
  SqliteStore(std::filesystem::path file, sqlite3* db);
  static OpenResult Finish(const std::filesystem::path& file, Opening& open, bool ok,
                           const std::array<const char*, 3>& sql);
  struct Stored;
  std::optional<Stored> Read(std::string_view key) const;
  const MemoryStore* SessionValueOf(std::string_view key) const;
  template <class Remember>
  void Write(sqlite3_stmt* statement, std::string_view key, Remember remember);
  bool Run(const char* sql);
  void ReportUnsaved(std::string_view what);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsertInt_ = nullptr;
  sqlite3_stmt* upsertText_ = nullptr;
  // Values whose write failed (disk full, file locked too long): the session still sees them.
  MemoryStore unsaved_;
  // The open transaction's writes, so that its reads see them even once it has failed.
  MemoryStore pending_;
  int transactionDepth_ = 0;
  bool transactionFailed_ = false;
  bool transactionAbandoned_ = false;
  bool readOnly_ = false;
  bool reportedUnsaved_ = false;  // one line per run of failed writes, not one per write
  mutable std::set<std::string, std::less<>> reportedRows_;
};

// "progress.db" in the folder, created with the folder when missing. A file SQLite cannot open as
// a database, or whose prefs table cannot be used, is renamed to "progress.db.corrupt-<UTC time>"
// (with its -wal and -shm) and a fresh store started. A store in a folder or on a disk that cannot
// take writes is opened read-only (progress shows, nothing is saved); a folder that cannot hold
// any file gives a MemoryStore. Each case is logged in one line.
std::unique_ptr<KeyValueStore> OpenStoreInFolder(const std::filesystem::path& folder,
                                                 const SqliteStoreOptions& options = {});

}  // namespace host

#include "host/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "host/core/log.h"

namespace host {

// A row this version does not know how to read: it is left alone.
struct UnreadableRow {
  std::string_view type;  // SQLite's name of the stored type
};

struct SqliteStore::Stored {
  std::variant<int64_t, std::string, UnreadableRow> value;
};

namespace {

namespace fs = std::filesystem;

// Exactly one of the two values is set, with its own type.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT,"
    " CHECK ((typeof(int_value) = 'integer' AND text_value IS NULL) OR"
    "        (int_value IS NULL AND typeof(text_value) = 'text')))";
constexpr const char* kSelect = "SELECT int_value, text_value FROM prefs WHERE key = ?1";
constexpr const char* kUpsertInt =
    "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL)"
    " ON CONFLICT (key) DO UPDATE SET int_value = excluded.int_value, text_value = NULL";
constexpr const char* kUpsertText =
    "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2)"
    " ON CONFLICT (key) DO UPDATE SET int_value = NULL, text_value = excluded.text_value";
constexpr int kSchemaVersion = 1;

struct Column {
  std::string_view name;
  std::string_view type;
  int notNull;
  int primaryKey;
};
constexpr Column kColumns[] = {
    {"key", "TEXT", 1, 1},
    {"int_value", "INTEGER", 0, 0},
    {"text_value", "TEXT", 0, 0},
};

using Rows = std::vector<std::vector<std::string>>;

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Runs one statement without parameters and collects its rows as texts.
int Query(sqlite3* db, const char* sql, Rows* rows) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) break;
    if (rows) {
      auto& row = rows->emplace_back();
      for (int c = 0; c < sqlite3_column_count(statement); ++c) row.push_back(ColumnText(statement, c));
    }
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

SqliteStore::Problem ProblemOf(int rc) {
  const int primary = rc & 0xff;
  return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? SqliteStore::Problem::NotAStore
                                                                  : SqliteStore::Problem::CannotWrite;
}

// Our three columns must be there as this version made them; columns a newer version added
// are left alone (every statement names its columns).
bool HasStoreSchema(const Rows& tableInfo) {
  // PRAGMA table_info rows: cid, name, type, notnull, dflt_value, pk.
  for (const Column& want : kColumns) {
    const bool found = std::any_of(tableInfo.begin(), tableInfo.end(), [&](const auto& row) {
      return row.size() >= 6 && row[1] == want.name && row[2] == want.type && row[3] == std::to_string(want.notNull) &&
             row[5] == std::to_string(want.primaryKey);
    });
    if (!found) return false;
  }
  return true;
}

// A row whose value breaks the table's own type rule (a real number, a blob, as an editor or a
// newer version may write) is no damage to the file: its key reads the default.
bool IsDamage(const std::vector<std::string>& integrityRow) {
  if (integrityRow.empty()) return true;
  const std::string_view line = integrityRow[0];
  return !line.starts_with("CHECK constraint failed in prefs") && !line.starts_with("NULL value in prefs.");
}

std::string_view TypeName(int type) {
  switch (type) {
    case SQLITE_FLOAT:
      return "real number";
    case SQLITE_BLOB:
      return "blob";
    case SQLITE_NULL:
      return "null";
    default:
      return "value of another type";
  }
}

// A bound text must never be a null pointer: SQLite would store NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Leaves a reused statement ready for its next use, with no pointer into the caller's texts.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace

struct SqliteStore::Opening {
  sqlite3* db = nullptr;
  SqliteStore::Problem problem = SqliteStore::Problem::None;
  std::string reason;

  bool Fail(SqliteStore::Problem why, std::string text) {
    problem = why;
    reason = std::move(text);
    return false;
  }
  bool FailWith(int rc, std::string_view doing) {
    return Fail(ProblemOf(rc), fmt::format("{}: {}", doing, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
  }
};

namespace {

using Opening = SqliteStore::Opening;

// A path as a URI's path part: the characters that URIs give a meaning escaped.
std::string UriPath(const fs::path& file) {
  std::string out;
  for (const char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  return out;
}

bool CheckExistingFile(Opening& open, bool* empty) {
  Rows integrity;
  if (int rc = Query(open.db, "PRAGMA integrity_check", &integrity); rc != SQLITE_OK) {
    return open.FailWith(rc, "cannot read it");
  }
  const bool ok = integrity.size() == 1 && !integrity[0].empty() && integrity[0][0] == "ok";
  const auto damage = std::find_if(integrity.begin(), integrity.end(), IsDamage);
  if (integrity.empty() || (!ok && damage != integrity.end())) {
    const std::string first = damage == integrity.end() || damage->empty() ? "no result" : (*damage)[0];
    return open.Fail(SqliteStore::Problem::NotAStore, "integrity check failed: " + first);
  }
  if (sqlite3_db_readonly(open.db, "main") == 1) {
    return open.Fail(SqliteStore::Problem::CannotWrite, "the file is read-only");
  }
  Rows objects;
  if (int rc = Query(open.db, "SELECT count(*) FROM sqlite_master", &objects); rc != SQLITE_OK) {
    return open.FailWith(rc, "cannot read its tables");
  }
  *empty = objects.size() == 1 && objects[0].size() == 1 && objects[0][0] == "0";
  if (*empty) return true;
  Rows tableInfo;
  if (int rc = Query(open.db, "PRAGMA table_info(prefs)", &tableInfo); rc != SQLITE_OK) {
    return open.FailWith(rc, "cannot read its tables");
  }
  if (!HasStoreSchema(tableInfo)) {
    return open.Fail(SqliteStore::Problem::NotAStore, "it has no prefs table of keys, integers and texts");
  }
  return true;
}

bool Configure(Opening& open, const fs::path& file, bool empty) {
  Rows mode;
  if (int rc = Query(open.db, "PRAGMA journal_mode = WAL", &mode); rc != SQLITE_OK) {
    return open.FailWith(rc, "cannot switch to the write-ahead journal");
  }
  if (mode.empty() || mode[0].empty() || mode[0][0] != "wal") {
    LogWarning(fmt::format("Progress store {}: write-ahead journal unavailable, using a rollback journal", file.string()));
  }
  // FULL: each commit syncs the journal, so a saved value also outlives a power cut, not just
  // a killed process. The game writes a handful of keys per player action; the sync is cheap.
  if (int rc = Query(open.db, "PRAGMA synchronous = FULL", nullptr); rc != SQLITE_OK) {
    return open.FailWith(rc, "cannot set synchronous writes");
  }
  if (int rc = Query(open.db, kCreateTable, nullptr); rc != SQLITE_OK) {
    return open.FailWith(rc, "cannot create the prefs table");
  }
  if (empty) {
    const std::string setVersion = fmt::format("PRAGMA user_version = {}", kSchemaVersion);
    if (int rc = Query(open.db, setVersion.c_str(), nullptr); rc != SQLITE_OK) {
      return open.FailWith(rc, "cannot write the schema version");
    }
  }
  return true;
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

SqliteStore::~SqliteStore() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsertInt_);
  sqlite3_finalize(upsertText_);
  sqlite3_close(db_);
}

SqliteStore::OpenResult SqliteStore::TryOpen(const std::filesystem::path& file, const SqliteStoreOptions& options) {
  Opening open;
  const int rc = sqlite3_open_v2(file.c_str(), &open.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  bool ok = rc == SQLITE_OK || open.FailWith(rc, "cannot open it");
  if (ok) {
    sqlite3_extended_result_codes(open.db, 1);
    sqlite3_busy_timeout(open.db, options.busyTimeoutMilliseconds);
    // While the file is on trial, closing it must not fold a leftover journal into it.
    sqlite3_db_config(open.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool empty = false;
    ok = CheckExistingFile(open, &empty) && Configure(open, file, empty);
  }
  auto result = Finish(file, open, ok, {kSelect, kUpsertInt, kUpsertText});
  if (result.store) sqlite3_db_config(result.store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return result;
}

SqliteStore::OpenResult SqliteStore::TryOpenReadOnly(const std::filesystem::path& file) {
  Opening open;
  // "immutable": SQLite takes no locks and creates no -shm or -wal; a journal left by a killed
  // session is not read, so the last commits before such a kill may not show.
  const std::string uri = "file:" + UriPath(file) + "?immutable=1";
  const int rc = sqlite3_open_v2(uri.c_str(), &open.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  bool ok = rc == SQLITE_OK || open.FailWith(rc, "cannot open it");
  if (ok) {
    sqlite3_extended_result_codes(open.db, 1);
    Rows tableInfo;
    const int qrc = Query(open.db, "PRAGMA table_info(prefs)", &tableInfo);
    ok = qrc == SQLITE_OK ? (HasStoreSchema(tableInfo) ||
                             open.Fail(Problem::NotAStore, "it has no prefs table of keys, integers and texts"))
                          : open.FailWith(qrc, "cannot read its tables");
  }
  // The writing statements prepare on a read-only file too; they are just never stepped.
  auto result = Finish(file, open, ok, {kSelect, kUpsertInt, kUpsertText});
  if (result.store) result.store->readOnly_ = true;
  return result;
}

// Prepares the store's statements on an opened file; on any failure closes it and says why.
SqliteStore::OpenResult SqliteStore::Finish(const std::filesystem::path& file, Opening& open, bool ok,
                                            const std::array<const char*, 3>& sql) {
  sqlite3_stmt* prepared[3] = {};
  size_t i = 0;
  for (const char* statement : sql) {
    const int prc = ok ? sqlite3_prepare_v3(open.db, statement, -1, SQLITE_PREPARE_PERSISTENT, &prepared[i], nullptr)
                       : SQLITE_OK;
    ok = ok && (prc == SQLITE_OK || open.FailWith(prc, "cannot prepare its statements"));
    ++i;
  }
  if (!ok) {
    for (sqlite3_stmt* statement : prepared) sqlite3_finalize(statement);
    sqlite3_close(open.db);
    return {nullptr, open.problem, std::move(open.reason)};
  }
  std::unique_ptr<SqliteStore> store(new SqliteStore(file, open.db));
  store->select_ = prepared[0];
  store->upsertInt_ = prepared[1];
  store->upsertText_ = prepared[2];
  return {std::move(store), Problem::None, {}};
}

std::optional<SqliteStore::Stored> SqliteStore::Read(std::string_view key) const {
  StatementUse use(select_);
  BindText(select_, 1, key);
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    LogError(fmt::format("Progress store could not read '{}': {}", key, sqlite3_errmsg(db_)));
    return std::nullopt;
  }
  const int intType = sqlite3_column_type(select_, 0);
  const int textType = sqlite3_column_type(select_, 1);
  if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) return Stored{sqlite3_column_int64(select_, 0)};
  if (intType == SQLITE_NULL && textType == SQLITE_TEXT) return Stored{ColumnText(select_, 1)};
  const std::string_view type = TypeName(intType != SQLITE_NULL ? intType : textType);
  if (reportedRows_.insert(std::string(key)).second) {
    LogWarning(fmt::format("Progress store {}: '{}' holds a {} this version cannot read; it reads as the default and the "
                    "row is left as it is",
                    file_.string(), key, type));
  }
  return Stored{UnreadableRow{type}};
}

const MemoryStore* SqliteStore::SessionValueOf(std::string_view key) const {
  if (transactionDepth_ > 0 && pending_.Contains(key)) return &pending_;
  if (unsaved_.Contains(key)) return &unsaved_;
  return nullptr;
}

// A write outside a transaction commits (and syncs) when its step returns. Inside one, it waits
// for the transaction's end; after a failed write the rest of the transaction is only noted.
// `remember(store)` puts the value into a session store.
template <class Remember>
void SqliteStore::Write(sqlite3_stmt* statement, std::string_view key, Remember remember) {
  const bool inTransaction = transactionDepth_ > 0;
  if (inTransaction) remember(pending_);
  if (inTransaction ? transactionFailed_ : readOnly_) {
    if (!inTransaction) remember(unsaved_);
    return;
  }
  if (sqlite3_step(statement) == SQLITE_DONE) {
    reportedUnsaved_ = false;
    if (!inTransaction) unsaved_.Erase(key);
    return;
  }
  ReportUnsaved(fmt::format("'{}'", key));
  if (inTransaction) {
    transactionFailed_ = true;
  } else {
    remember(unsaved_);
  }
}

bool SqliteStore::Run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void SqliteStore::ReportUnsaved(std::string_view what) {
  if (reportedUnsaved_) return;
  reportedUnsaved_ = true;
  LogError(fmt::format("Progress store could not save {} to {}: {}; progress is kept for this session only and will not "
                  "be saved until the folder can be written",
                  what, file_.string(), sqlite3_errmsg(db_)));
}

void SqliteStore::BeginTransaction() {
  if (transactionDepth_++ > 0) return;
  pending_.Clear();
  transactionAbandoned_ = false;
  // IMMEDIATE takes the write lock now, so the transaction cannot fail halfway for a lock.
  transactionFailed_ = readOnly_ || !Run("BEGIN IMMEDIATE");
  if (transactionFailed_ && !readOnly_) ReportUnsaved("a player action");
}

void SqliteStore::EndTransaction(bool commit) {
  if (transactionDepth_ == 0) return;
  if (!commit) transactionAbandoned_ = true;
  if (--transactionDepth_ > 0) return;
  commit = !transactionAbandoned_;
  const bool saved = commit && !transactionFailed_ && Run("COMMIT");
  if (!saved && sqlite3_get_autocommit(db_) == 0) Run("ROLLBACK");
  if (saved) {
    reportedUnsaved_ = false;
    pending_.EraseFrom(unsaved_);
  } else if (commit) {
    if (!transactionFailed_) ReportUnsaved("a player action");
    pending_.CopyInto(unsaved_);
  }
  pending_.Clear();
  transactionFailed_ = false;
}

int32_t SqliteStore::GetInt(std::string_view key, int32_t defaultValue) const {
  if (const MemoryStore* session = SessionValueOf(key)) return session->GetInt(key, defaultValue);
  const auto stored = Read(key);
  const int64_t* number = stored ? std::get_if<int64_t>(&stored->value) : nullptr;
  if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max()) {
    return defaultValue;
  }
  return static_cast<int32_t>(*number);
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
  StatementUse use(upsertInt_);
  BindText(upsertInt_, 1, key);
  sqlite3_bind_int64(upsertInt_, 2, value);
  Write(upsertInt_, key, [&](MemoryStore& session) { session.SetInt(key, value); });
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
  if (const MemoryStore* session = SessionValueOf(key)) return session->GetString(key, defaultValue);
  const auto stored = Read(key);
  const std::string* text = stored ? std::get_if<std::string>(&stored->value) : nullptr;
  return text ? *text : std::string(defaultValue);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  StatementUse use(upsertText_);
  BindText(upsertText_, 1, key);
  BindText(upsertText_, 2, value);
  Write(upsertText_, key, [&](MemoryStore& session) { session.SetString(key, value); });
}

std::optional<std::string> SqliteStore::DescribeValue(std::string_view key) const {
  if (const MemoryStore* session = SessionValueOf(key)) return session->DescribeValue(key);
  const auto stored = Read(key);
  if (!stored) return std::nullopt;
  if (const int64_t* number = std::get_if<int64_t>(&stored->value)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&stored->value)) return *text;
  return std::nullopt;
}

}  // namespace host

// Opening the player's store: the file in the data folder, moved aside when it is not a valid
// store, read-only when the folder or disk takes no writes, or memory when there is no file.

#include "host/store/key_value_store.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/store/memory_store.h"
#include "host/store/sqlite_store.h"

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

// "progress.db.corrupt-20261223T104501Z", with "-2", "-3"... when that name is taken.
fs::path CorruptName(const fs::path& file) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const fs::path base = WithSuffix(file, fmt::format(".corrupt-{}", stamp));
  fs::path candidate = base;
  std::error_code ignored;
  for (int n = 2; fs::exists(candidate, ignored) || fs::exists(WithSuffix(candidate, "-wal"), ignored); ++n) {
    candidate = WithSuffix(base, fmt::format("-{}", n));
  }
  return candidate;
}

// Renames the file and its journal companions; returns the new name of the file.
std::optional<fs::path> MoveAside(const fs::path& file, std::string* whyNot) {
  const fs::path target = CorruptName(file);
  std::error_code error;
  fs::rename(file, target, error);
  if (error) {
    *whyNot = fmt::format("cannot rename {}: {}", file.string(), error.message());
    return std::nullopt;
  }
  for (const char* companion : {"-wal", "-shm"}) {
    const fs::path from = WithSuffix(file, companion);
    if (!fs::exists(from, error)) continue;
    fs::rename(from, WithSuffix(target, companion), error);
    if (error) {
      *whyNot = fmt::format("cannot rename {}: {}", from.string(), error.message());
      return std::nullopt;
    }
  }
  return target;
}

// The empty journal files a failed trial open may have left beside a file that had none.
void RemoveEmptyJournal(const fs::path& file) {
  for (const char* companion : {"-wal", "-shm"}) {
    const fs::path journal = WithSuffix(file, companion);
    std::error_code error;
    if (fs::is_regular_file(journal, error) && fs::file_size(journal, error) == 0) fs::remove(journal, error);
  }
}

std::unique_ptr<KeyValueStore> InMemoryBecause(const fs::path& folder, std::string_view reason) {
  LogWarning(fmt::format("Progress store cannot use the data folder {} ({}); progress is kept in memory and will not be saved",
                  folder.string(), reason));
  return std::make_unique<MemoryStore>();
}

}  // namespace

std::unique_ptr<KeyValueStore> OpenStoreInFolder(const fs::path& folder, const SqliteStoreOptions& options) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return InMemoryBecause(folder, error.message());
  if (!fs::is_directory(folder, error)) return InMemoryBecause(folder, "not a folder");

  const fs::path file = folder / KeyValueStore::kFileName;
  const bool hadJournal = fs::exists(WithSuffix(file, "-wal"), error) || fs::exists(WithSuffix(file, "-shm"), error);
  auto attempt = SqliteStore::TryOpen(file, options);
  if (attempt.problem == SqliteStore::Problem::NotAStore) {
    std::string whyNot;
    const auto movedTo = MoveAside(file, &whyNot);
    if (!movedTo) return InMemoryBecause(folder, whyNot);
    LogWarning(fmt::format("Progress store {} is not a valid store ({}); moved it to {} and started a fresh store",
                    file.string(), attempt.reason, movedTo->string()));
    attempt = SqliteStore::TryOpen(file, options);
  }
  if (attempt.store) return std::move(attempt.store);
  if (attempt.problem == SqliteStore::Problem::CannotWrite && fs::exists(file, error)) {
    // A read-only folder or a full disk: the saved progress still shows; nothing on disk changes.
    if (!hadJournal) RemoveEmptyJournal(file);
    auto readOnly = SqliteStore::TryOpenReadOnly(file);
    if (readOnly.store) {
      LogWarning(fmt::format("Progress store {} can be read but not written ({}); progress will not be kept until the "
                      "folder is writable",
                      file.string(), attempt.reason));
      return std::move(readOnly.store);
    }
  }
  return InMemoryBecause(folder, fmt::format("{}: {}", file.filename().string(), attempt.reason));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInFolder(const std::filesystem::path& folder) {
  return OpenStoreInFolder(folder);
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() { return std::make_unique<MemoryStore>(); }

}  // namespace host

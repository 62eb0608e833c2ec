#pragma once
// The player's persistent key-value store: 32-bit integers and texts under exact, case-sensitive
// keys. Every write is committed before the call returns, unless it is made inside a
// StoreTransaction: then every write of the transaction is committed together when it ends, or
// none is. Reads of a key never written return the caller's default.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  // For automation and support tools only (the game never asks): the stored value as text,
  // integers in decimal; nullopt for a key never written.
  virtual std::optional<std::string> DescribeValue(std::string_view key) const = 0;

  // Brackets a group of writes that must land together (see StoreTransaction, which is how code
  // should use them). Nested brackets join the outermost one. A store without a file needs none.
  virtual void BeginTransaction() {}
  virtual void EndTransaction(bool commit) { (void)commit; }

  // "progress.db" in the folder. A file that is not a valid store is moved aside and a fresh one
  // started; a folder that cannot be created or written gives an in-memory store. Both are logged.
  static std::unique_ptr<KeyValueStore> OpenInFolder(const std::filesystem::path& folder);
  static std::unique_ptr<KeyValueStore> InMemory();

  static constexpr const char* kFileName = "progress.db";
};

// One player action's writes, all or nothing: a crash or a kill before the end of the scope
// leaves none of them on disk. The scope commits as it ends, and rolls back when it is left by an
// exception. Without a store argument it uses the running store (the engine's service).
class StoreTransaction {
 public:
  StoreTransaction();
  explicit StoreTransaction(KeyValueStore& store);
  ~StoreTransaction();
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

 private:
  KeyValueStore& store_;
  int exceptionsAtStart_;
};

// The game's access to the running store (the engine provides it), in the manner of player prefs.
namespace PlayerPrefs {
int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
void SetInt(std::string_view key, int32_t value);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);
}  // namespace PlayerPrefs

}  // namespace host

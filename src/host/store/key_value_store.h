#pragma once
// The player's persistent key-value store: 32-bit integers and texts under exact, case-sensitive
// keys. Every write is committed before the call returns. Reads of a key never written return
// the caller's default.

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

  // "progress.db" in the folder. A file that is not a valid store is moved aside and a fresh one
  // started; a folder that cannot be created or written gives an in-memory store. Both are logged.
  static std::unique_ptr<KeyValueStore> OpenInFolder(const std::filesystem::path& folder);
  static std::unique_ptr<KeyValueStore> InMemory();

  static constexpr const char* kFileName = "progress.db";
};

// The game's access to the running store (the engine provides it), in the manner of player prefs.
namespace PlayerPrefs {
int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
void SetInt(std::string_view key, int32_t value);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);
}  // namespace PlayerPrefs

}  // namespace host

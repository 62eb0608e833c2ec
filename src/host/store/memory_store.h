#pragma once
// The progress store kept in memory only: used by tests, and when the data folder cannot be
// written (progress then lasts for the session). Same semantics as the file store.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "host/store/key_value_store.h"

namespace host {

class MemoryStore final : public KeyValueStore {
 public:
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
  void SetInt(std::string_view key, int32_t value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  std::optional<std::string> DescribeValue(std::string_view key) const override;

  bool Contains(std::string_view key) const { return values_.find(key) != values_.end(); }
  void Erase(std::string_view key);
  void Clear() { values_.clear(); }
  // Copies every value into `target`, over what it holds under the same keys.
  void CopyInto(MemoryStore& target) const;
  // Erases from `target` every key this store holds.
  void EraseFrom(MemoryStore& target) const;

 private:
  using Value = std::variant<int32_t, std::string>;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace host

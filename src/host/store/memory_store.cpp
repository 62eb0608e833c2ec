/*
 * Keeps integers and texts in one ordered map of variants, so a key holds a single value of either
 * kind. Writing replaces the old value even when its kind differs, and reading it as the other
 * kind gives the caller's default. CopyInto and EraseFrom let one store act as a set of changes
 * upon another.
 */
#include "host/store/memory_store.h"

namespace host {

int32_t MemoryStore::GetInt(std::string_view key, int32_t defaultValue) const {
  // The map's transparent comparison looks up the string_view directly; a std::string key is built
  // only when a setter inserts.
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int32_t* value = std::get_if<int32_t>(&it->second);
  return value ? *value : defaultValue;
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else {
    it->second = std::string(value);
  }
}

std::optional<std::string> MemoryStore::DescribeValue(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (const int32_t* number = std::get_if<int32_t>(&it->second)) return std::to_string(*number);
  // Not an integer, so the variant must hold the string.
  return std::get<std::string>(it->second);
}

void MemoryStore::Erase(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryStore::CopyInto(MemoryStore& target) const {
  for (const auto& [key, value] : values_) target.values_.insert_or_assign(key, value);
}

// The target must be a different store, since erasing from this one would invalidate the loop's
// iterator.
void MemoryStore::EraseFrom(MemoryStore& target) const {
  for (const auto& entry : values_) target.Erase(entry.first);
}

}  // namespace host

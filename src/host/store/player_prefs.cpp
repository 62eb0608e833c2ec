/*
 * Forwards preference reads and writes to the registered KeyValueStore, looked up anew on each
 * call, and ties a store transaction to the lifetime of a scope object.
 */
#include "host/core/services.h"
#include "host/store/key_value_store.h"

#include <exception>

namespace host {

StoreTransaction::StoreTransaction() : StoreTransaction(Services::Get<KeyValueStore>()) {}

StoreTransaction::StoreTransaction(KeyValueStore& store)
    : store_(store), exceptionsAtStart_(std::uncaught_exceptions()) {
  store_.BeginTransaction();
}

// Comparing counts, not testing for zero, lets a transaction begun during unwinding still commit:
// 1 then 1 commits, 0 then 1 abandons.
StoreTransaction::~StoreTransaction() { store_.EndTransaction(std::uncaught_exceptions() == exceptionsAtStart_); }

}  // namespace host

namespace host::PlayerPrefs {

int32_t GetInt(std::string_view key, int32_t defaultValue) {
  return Services::Get<KeyValueStore>().GetInt(key, defaultValue);
}

void SetInt(std::string_view key, int32_t value) { Services::Get<KeyValueStore>().SetInt(key, value); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Services::Get<KeyValueStore>().GetString(key, defaultValue);
}

void SetString(std::string_view key, std::string_view value) {
  Services::Get<KeyValueStore>().SetString(key, value);
}

}  // namespace host::PlayerPrefs

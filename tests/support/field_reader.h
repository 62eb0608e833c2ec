#pragma once
// Reads a component's described fields back by name, so tests check state through the same
// Describe() that state dumps use.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.h"
#include "host/core/field_sink.h"

namespace testing_support {

class FieldReader final : public host::FieldSink {
 public:
  explicit FieldReader(const host::Component& component) { component.Describe(*this); }

  // Numbers and flags at the top level (array contents are skipped).
  std::optional<double> Number(std::string_view name) const {
    auto it = numbers_.find(std::string(name));
    if (it == numbers_.end()) return std::nullopt;
    return it->second;
  }
  bool Has(std::string_view name) const { return keys_.count(std::string(name)) > 0; }
  // Every top-level field name, in the order Describe wrote them.
  const std::vector<std::string>& Order() const { return order_; }

  void Key(std::string_view name) override {
    if (depth_ == 0) key_ = std::string(name);
    if (depth_ == 0) keys_[key_] = true;
    if (depth_ == 0) order_.push_back(key_);
  }
  void Null() override {}
  void Bool(bool value) override { Store(value ? 1.0 : 0.0); }
  void Int(int64_t value) override { Store(static_cast<double>(value)); }
  void Number(double value) override { Store(value); }
  void String(std::string_view) override {}
  void Vector(const host::Vec3&) override {}
  void Rotation(const host::Quat&) override {}
  void Reference(const host::Object*) override {}
  void BeginArray() override { ++depth_; }
  void EndArray() override { --depth_; }

 private:
  void Store(double value) {
    if (depth_ == 0) numbers_[key_] = value;
  }
  std::map<std::string, double> numbers_;
  std::map<std::string, bool> keys_;
  std::vector<std::string> order_;
  std::string key_;
  int depth_ = 0;
};

}  // namespace testing_support

#pragma once
// Checks a component's state-dump fields against the one list it declares (ForEachField): the
// dump holds the listed names in the listed order and nothing else, and every number, flag or
// enumeration reads back as the component holds it. Tests name the fields the game's design
// fixes on top of this; they don't copy the list.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "support/field_reader.h"

namespace testing_support {

template <class C>
std::vector<std::string> ListedFieldNames(const C& component) {
  std::vector<std::string> names;
  C::ForEachField(component, [&names](std::string_view name, const auto&) { names.emplace_back(name); });
  return names;
}

template <class C>
void ExpectDescribesItsFieldList(const C& component) {
  const FieldReader fields(component);
  EXPECT_EQ(fields.Order(), ListedFieldNames(component)) << component.TypeName();
  C::ForEachField(component, [&](std::string_view name, const auto& value) {
    using Value = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>) {
      EXPECT_EQ(fields.Number(name), static_cast<double>(value)) << component.TypeName() << "." << name;
    }
  });
}

}  // namespace testing_support

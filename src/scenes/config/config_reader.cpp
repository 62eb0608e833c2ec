/*
 * Reads TOML data onto values that already hold their defaults. Text from ReadDataFile goes
 * through Parse, Section picks a table, and the Read methods overwrite a value only after checking
 * it. Missing keys and tables pass silently, while an unusable value, unreadable TOML or a file
 * that can't be opened is logged.
 */
#include "scenes/config/config_reader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "host/core/log.h"
#include "scenes/config/hex_color.h"

namespace scenes {

std::optional<toml::table> ConfigReader::Parse(std::string_view tomlText) const {
  // One syntax error anywhere discards the whole text, not just the section it stands in, so every
  // value then stays built in.
  try {
    return toml::parse(tomlText);
  } catch (const toml::parse_error& error) {
    host::LogWarning(fmt::format("{} cannot be read ({}); using the built-in values", what_, error.description()));
    return std::nullopt;
  }
}

ConfigSection ConfigReader::Section(const toml::table& root, std::string_view name) const {
  // The section keeps references to this reader and to the table, and a view of the name, so all
  // three must outlive it.
  return ConfigSection(*this, TableOrEmpty(root, name), name);
}

void ConfigReader::Reject(std::string_view section, std::string_view key, std::string_view why) const {
  host::LogWarning(fmt::format("{}: '{}.{}' {}; keeping the built-in value", what_, section, key, why));
}

void ConfigSection::ReadNumber(std::string_view key, float& value) const { ReadFloat(key, value, false, kLargest); }

void ConfigSection::ReadPositive(std::string_view key, float& value, double high) const {
  ReadFloat(key, value, true, high);
}

// NaN fails no comparison, so "in range" is written as the test that NaN fails.
void ConfigSection::ReadFloat(std::string_view key, float& value, bool mustBePositive, double high) const {
  const toml::node* node = Get(key);
  if (!node) return;
  // Whole numbers are accepted too, since toml++ converts an integer to double here; text leaves
  // `number` empty and is rejected below.
  const auto number = node->value<double>();
  // Zero is an excluded bound when the value must be positive, otherwise -high is an included one.
  // With the default limit, 0 fails as a positive number but passes as a plain one, and -1000000
  // is still a valid plain number.
  const double low = mustBePositive ? 0.0 : -high;
  const bool inRange = number && (mustBePositive ? *number > low : *number >= low) && *number <= high;
  if (!inRange) {
    return Reject(key, mustBePositive ? fmt::format("must be a positive number up to {}", high)
                                      : fmt::format("must be a number from {} to {}", low, high));
  }
  value = static_cast<float>(*number);
}

void ConfigSection::ReadColor(std::string_view key, host::Color& value) const {
  const toml::node* node = Get(key);
  if (!node) return;
  const auto text = node->value<std::string>();
  // ParseHexColor writes only a colour it could read, so a refused one keeps the built-in value.
  if (!text || !ParseHexColor(*text, value)) Reject(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

void ConfigSection::ReadText(std::string_view key, std::string& value) const {
  const toml::node* node = Get(key);
  if (!node) return;
  if (auto text = node->value<std::string>()) {
    value = *text;
  } else {
    Reject(key, "must be text");
  }
}

void ConfigSection::ReadVector(std::string_view key, host::Vec3& value) const {
  const toml::node* node = Get(key);
  if (!node) return;
  const toml::array* list = node->as_array();
  // Indexes the array directly, so it may run only once the list is known to exist and to have
  // three entries; the order of the tests below ensures that.
  const auto usable = [&](size_t i) {
    const auto number = (*list)[i].value<double>();
    return number && std::abs(*number) <= kLargest;  // false for NaN too
  };
  if (!list || list->size() != 3 || !usable(0) || !usable(1) || !usable(2)) {
    return Reject(key, fmt::format("must be three numbers [x, y, z] from {} to {}", -kLargest, kLargest));
  }
  // Assigned in one go after all three entries passed, so a bad third number can't leave a vector
  // half from the file and half built in.
  value = {static_cast<float>(*(*list)[0].value<double>()), static_cast<float>(*(*list)[1].value<double>()),
           static_cast<float>(*(*list)[2].value<double>())};
}

const toml::table& TableOrEmpty(const toml::table& root, std::string_view name) {
  // Static because callers hold on to the returned reference, which a local table would leave
  // dangling.
  static const toml::table empty;
  // Null both when the name is absent and when it is something other than a table, such as
  // `interstitial = 5`; either way the keys count as missing.
  const toml::table* section = root[name].as_table();
  return section ? *section : empty;
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::string_view what) {
  std::ifstream in(file);
  if (!in) {
    host::LogWarning(fmt::format("{} '{}' is missing; using the built-in values", what, file.string()));
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file is not a missing one: it gives empty text, which is valid TOML without tables,
  // so the built-in values stay with no log line.
  text << in.rdbuf();
  return text.str();
}

}  // namespace scenes

#pragma once
// Reading the scene data a scene can't do without (the track): there are no built-in values to
// fall back on, so unusable data stops the scene's build with a std::runtime_error that names
// the data or the file and what is wrong. Only the data readers' .cpp files include this header.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <toml++/toml.h>

namespace scenes {

// A number of required data, checked to be finite and within [low, high]; otherwise throws
// "<what>: '<name>' must be a number from <low> to <high>" (NaN fails every such test).
inline double RequireNumber(const toml::node& node, std::string_view what, std::string_view name, double low,
                            double high) {
  const auto number = node.value<double>();
  if (!number || !(*number >= low && *number <= high)) {
    throw std::runtime_error(fmt::format("{}: '{}' must be a number from {} to {}", what, name, low, high));
  }
  return *number;
}

// A whole number of required data within [low, high]; otherwise throws like RequireNumber.
inline int64_t RequireWholeNumber(const toml::node& node, std::string_view what, std::string_view name, int64_t low,
                                  int64_t high) {
  const auto number = node.is_integer() ? node.value<int64_t>() : std::nullopt;
  if (!number || *number < low || *number > high) {
    throw std::runtime_error(fmt::format("{}: '{}' must be a whole number from {} to {}", what, name, low, high));
  }
  return *number;
}

// `read` applied to the text's tables; a text that isn't TOML throws "<what>: <why>", and what
// `read` throws passes through as it is.
template <typename Config>
Config ParseRequiredData(std::string_view tomlText, std::string_view what, Config (*read)(const toml::table&)) {
  try {
    return read(toml::parse(tomlText));
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", what, error.description()));
  }
}

// `read` applied to the file's tables; whatever is wrong with the file or its values throws
// "<file>: <why>".
template <typename Config>
Config LoadRequiredData(const std::filesystem::path& file, Config (*read)(const toml::table&)) {
  try {
    return read(toml::parse_file(file.string()));
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.description()));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace scenes

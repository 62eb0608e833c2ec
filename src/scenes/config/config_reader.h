#pragma once
// Reading the scene data that has built-in values to fall back on (the menu's and the level's
// layout, palette and intro numbers). A key the file doesn't give keeps its built-in value, and
// so does a key whose value can't be used, which the log names as
//   "<data>: '<section>.<key>' <why>; keeping the built-in value"
// so a broken file still gives a playable scene. Only the data readers' .cpp files include this
// header, which keeps toml++ out of everything else.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "host/math/math.h"
#include "host/ui/color.h"

namespace scenes {

class ConfigSection;

class ConfigReader {
 public:
  // `what` names the data in the log lines: "level flow data", "main menu data".
  explicit ConfigReader(std::string_view what) : what_(what) {}

  // The text's tables, or nothing (and a log line) when the text isn't TOML at all.
  std::optional<toml::table> Parse(std::string_view tomlText) const;
  // The table [name] of `root`, read under this data's name; an empty one when the file has none.
  ConfigSection Section(const toml::table& root, std::string_view name) const;
  void Reject(std::string_view section, std::string_view key, std::string_view why) const;

 private:
  std::string what_;
};

// One [section] of a data file. Every Read* leaves `value` as it is when the key is missing or
// its value can't be used.
class ConfigSection {
 public:
  ConfigSection(const ConfigReader& reader, const toml::table& table, std::string_view name)
      : reader_(reader), table_(table), name_(name) {}

  const toml::node* Get(std::string_view key) const { return table_.get(key); }
  void Reject(std::string_view key, std::string_view why) const { reader_.Reject(name_, key, why); }

  // Every number must be finite and no larger than `kLargest` either way (or `high`).
  static constexpr double kLargest = 1e6;
  void ReadNumber(std::string_view key, float& value) const;
  // Lengths, sizes and waiting times: a zero or negative one is refused.
  void ReadPositive(std::string_view key, float& value, double high = kLargest) const;
  void ReadColor(std::string_view key, host::Color& value) const;
  void ReadText(std::string_view key, std::string& value) const;
  void ReadVector(std::string_view key, host::Vec3& value) const;

 private:
  void ReadFloat(std::string_view key, float& value, bool mustBePositive, double high) const;

  const ConfigReader& reader_;
  const toml::table& table_;
  std::string_view name_;
};

// The table [name] of `root`, or an empty one when there is none. Also for the data a scene can't
// do without (the track), whose readers throw instead of falling back.
const toml::table& TableOrEmpty(const toml::table& root, std::string_view name);

// The whole file, or nothing (and "<what> '<file>' is missing; using the built-in values" in
// the log) when it can't be opened.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::string_view what);

// The built-in Config with whatever `tomlText` gives read onto it by `read`; just the built-in
// one when the text isn't TOML.
template <typename Config>
Config ParseData(std::string_view tomlText, std::string_view what,
                 void (*read)(const ConfigReader&, const toml::table&, Config&)) {
  Config config;
  const ConfigReader reader(what);
  if (const std::optional<toml::table> root = reader.Parse(tomlText)) read(reader, *root, config);
  return config;
}

// The file's text through `parse`; the built-in Config when the file can't be opened.
template <typename Config>
Config LoadData(const std::filesystem::path& file, std::string_view what, Config (*parse)(std::string_view)) {
  const std::optional<std::string> text = ReadDataFile(file, what);
  return text ? parse(*text) : Config{};
}

}  // namespace scenes

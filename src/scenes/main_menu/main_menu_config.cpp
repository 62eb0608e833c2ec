#include "scenes/main_menu/main_menu_config.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <fstream>
#include <sstream>

#include "host/core/log.h"

namespace scenes {
namespace {

void Reject(std::string_view key, std::string_view why) {
  host::Log(fmt::format("main menu data: '{}' {}; keeping the built-in value", key, why));
}

void ReadNumber(const toml::table& table, std::string_view section, std::string_view key, float& value,
                bool mustBePositive = false) {
  const toml::node* node = table.get(key);
  if (!node) return;
  const auto number = node->value<double>();
  if (!number || (mustBePositive && *number <= 0.0)) {
    Reject(fmt::format("{}.{}", section, key), mustBePositive ? "must be a positive number" : "must be a number");
    return;
  }
  value = static_cast<float>(*number);
}

void ReadText(const toml::table& table, std::string_view section, std::string_view key, std::string& value) {
  const toml::node* node = table.get(key);
  if (!node) return;
  if (auto text = node->value<std::string>()) {
    value = *text;
  } else {
    Reject(fmt::format("{}.{}", section, key), "must be text");
  }
}

void ReadColor(const toml::table& table, std::string_view section, std::string_view key, host::Color& value) {
  const toml::node* node = table.get(key);
  if (!node) return;
  auto text = node->value<std::string>();
  host::Color parsed;
  if (!text || !ParseHexColor(*text, parsed)) {
    Reject(fmt::format("{}.{}", section, key), "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  value = parsed;
}

void ReadVector(const toml::table& table, std::string_view section, std::string_view key, host::Vec3& value) {
  const toml::node* node = table.get(key);
  if (!node) return;
  const toml::array* list = node->as_array();
  if (!list || list->size() != 3 || !(*list)[0].value<double>() || !(*list)[1].value<double>() ||
      !(*list)[2].value<double>()) {
    Reject(fmt::format("{}.{}", section, key), "must be three numbers [x, y, z]");
    return;
  }
  value = {static_cast<float>(*(*list)[0].value<double>()), static_cast<float>(*(*list)[1].value<double>()),
           static_cast<float>(*(*list)[2].value<double>())};
}

const toml::table& Section(const toml::table& root, std::string_view name) {
  static const toml::table empty;
  const toml::table* section = root[name].as_table();
  return section ? *section : empty;
}

void ReadPalette(const toml::table& t, MenuPalette& p) {
  constexpr std::string_view s = "palette";
  ReadColor(t, s, "backdrop", p.backdrop);
  ReadColor(t, s, "panel", p.panel);
  ReadColor(t, s, "panel_raised", p.panelRaised);
  ReadColor(t, s, "edge", p.edge);
  ReadColor(t, s, "text", p.text);
  ReadColor(t, s, "sand", p.sand);
  ReadColor(t, s, "muted", p.muted);
  ReadColor(t, s, "accent", p.accent);
  ReadColor(t, s, "accent_dark", p.accentDark);
  ReadColor(t, s, "gold", p.gold);
  ReadColor(t, s, "ready", p.ready);
  ReadColor(t, s, "warning", p.warning);
  ReadColor(t, s, "dim", p.dim);
}

void ReadLayout(const toml::table& t, MenuLayout& l) {
  constexpr std::string_view s = "layout";
  ReadNumber(t, s, "banner_safe_top", l.bannerSafeTop);
  ReadNumber(t, s, "margin", l.margin);
  ReadNumber(t, s, "corner_radius", l.cornerRadius);
  ReadNumber(t, s, "button_radius", l.buttonRadius);
  ReadNumber(t, s, "card_width", l.cardWidth, true);
  ReadNumber(t, s, "card_height", l.cardHeight, true);
  ReadNumber(t, s, "action_width", l.actionWidth, true);
  ReadNumber(t, s, "action_height", l.actionHeight, true);
  ReadNumber(t, s, "row_height", l.rowHeight, true);
  ReadNumber(t, s, "chest_width", l.chestWidth, true);
  ReadNumber(t, s, "chest_height", l.chestHeight, true);
}

void ReadShowroom(const toml::table& t, ShowroomConfig& c) {
  constexpr std::string_view s = "showroom";
  ReadVector(t, s, "camera_position", c.cameraPosition);
  ReadVector(t, s, "target", c.target);
  ReadNumber(t, s, "field_of_view", c.fieldOfView, true);
  ReadNumber(t, s, "frame_yaw", c.frameYaw);
  ReadNumber(t, s, "platform_radius", c.platformRadius, true);
  ReadNumber(t, s, "bike_yaw", c.bikeYaw);
  ReadColor(t, s, "sky_zenith", c.skyZenith);
  ReadColor(t, s, "sky_horizon", c.skyHorizon);
  ReadColor(t, s, "ground", c.ground);
  ReadColor(t, s, "platform", c.platform);
  ReadColor(t, s, "platform_rim", c.platformRim);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseHexColor(std::string_view text, host::Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text.front() != '#') return false;
  host::Color parsed{0, 0, 0, 1};
  for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
    const int high = HexDigit(text[1 + channel * 2]);
    const int low = HexDigit(text[2 + channel * 2]);
    if (high < 0 || low < 0) return false;
    parsed[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = parsed;
  return true;
}

MainMenuConfig ParseMainMenuConfig(std::string_view tomlText) {
  MainMenuConfig config;
  toml::table root;
  try {
    root = toml::parse(tomlText);
  } catch (const toml::parse_error& error) {
    host::Log(fmt::format("main menu data cannot be read ({}); using the built-in values", error.description()));
    return config;
  }
  ReadText(Section(root, "store"), "store", "host", config.storeHost);
  const toml::table& rewards = Section(root, "rewards");
  ReadNumber(rewards, "rewards", "daily_wait_ms", config.dailyWaitMilliseconds, true);
  ReadNumber(rewards, "rewards", "timed_chest_wait_ms", config.timedChestWaitMilliseconds, true);
  ReadPalette(Section(root, "palette"), config.palette);
  ReadLayout(Section(root, "layout"), config.layout);
  ReadShowroom(Section(root, "showroom"), config.showroom);
  ReadText(Section(root, "names"), "names", "vehicle1", config.vehicleNames[0]);
  ReadText(Section(root, "names"), "names", "vehicle2", config.vehicleNames[1]);
  return config;
}

MainMenuConfig LoadMainMenuConfig(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    host::Log(fmt::format("main menu data '{}' is missing; using the built-in values", file.string()));
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseMainMenuConfig(text.str());
}

std::filesystem::path MainMenuConfigFile() { return std::filesystem::path(DUSTLINE_ASSET_DIR) / "main_menu.toml"; }

}  // namespace scenes

#pragma once
// The designer's numbers for the "Main Menu" scene, read from assets/main_menu.toml: the store
// link's host, the chests' waiting times, the palette, the layout and the showroom. The values
// below are the shipped ones, so a missing or broken file still gives a playable menu (and says
// so in the log). The bikes' paints and riders are the level's, from assets/vehicles.toml.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/math/math.h"
#include "host/ui/color.h"

namespace scenes {

struct MenuPalette {
  host::Color backdrop{0.106f, 0.129f, 0.161f, 1};
  host::Color panel{0.137f, 0.169f, 0.204f, 0.9f};
  host::Color panelRaised{0.188f, 0.227f, 0.271f, 1};
  host::Color edge{0.282f, 0.329f, 0.373f, 1};
  host::Color text{0.953f, 0.918f, 0.859f, 1};
  host::Color sand{0.890f, 0.812f, 0.651f, 1};
  host::Color muted{0.604f, 0.639f, 0.671f, 1};
  host::Color accent{0.878f, 0.478f, 0.180f, 1};
  host::Color accentDark{0.663f, 0.337f, 0.122f, 1};
  host::Color gold{0.949f, 0.710f, 0.235f, 1};
  host::Color ready{0.435f, 0.686f, 0.353f, 1};
  host::Color warning{0.706f, 0.263f, 0.180f, 1};
  host::Color dim{0.055f, 0.071f, 0.090f, 0.7f};
};

struct MenuLayout {
  float bannerSafeTop = 72;  ///< the top strip the banner covers
  float margin = 36;         ///< distance from the screen edges
  float cornerRadius = 18;   ///< cards and panels
  float buttonRadius = 14;
  float cardWidth = 560;  ///< the left-hand mode and vehicle cards
  float cardHeight = 520;
  float actionWidth = 320;  ///< the big action button at the bottom right
  float actionHeight = 104;
  float rowHeight = 84;    ///< one upgrade row
  float chestWidth = 184;  ///< one chest of the daily calendar
  float chestHeight = 280;
};

struct ShowroomConfig {
  host::Vec3 cameraPosition{0.0f, 2.0f, -5.6f};
  host::Vec3 target{0.0f, 1.0f, 0.0f};  ///< the orbit centre, at the height of the bike's middle
  float fieldOfView = 40;               ///< degrees, vertical
  float frameYaw = -16;                 ///< degrees the camera turns away from its target
  float platformRadius = 1.9f;
  float bikeYaw = 215;  ///< degrees about +y
  host::Color skyZenith{0.435f, 0.612f, 0.769f, 1};
  host::Color skyHorizon{0.922f, 0.827f, 0.682f, 1};
  host::Color ground{0.788f, 0.651f, 0.467f, 1};
  host::Color platform{0.478f, 0.420f, 0.353f, 1};
  host::Color platformRim{0.878f, 0.478f, 0.180f, 1};
};

struct MainMenuConfig {
  std::string storeHost = "store.dustline.game";
  float dailyWaitMilliseconds = 86'400'000.0f;       ///< 24 h
  float timedChestWaitMilliseconds = 14'400'000.0f;  ///< 4 h
  MenuPalette palette;
  MenuLayout layout;
  ShowroomConfig showroom;
  std::array<std::string, 2> vehicleNames{"SANDVIPER", "DUSTHAWK"};
};

// Values the text doesn't give, or gives in a form that can't be used, keep the shipped ones;
// each such key is named in the log.
MainMenuConfig ParseMainMenuConfig(std::string_view tomlText);
MainMenuConfig LoadMainMenuConfig(const std::filesystem::path& file);
std::filesystem::path MainMenuConfigFile();

}  // namespace scenes

#pragma once
// The designer's numbers for Level1's race, read from assets/level1_race.toml: the number of
// laps, the gates and the race HUD. The values below are the shipped ones, so a missing or
// broken file still gives a playable race (and says so in the log).

#include <filesystem>
#include <string_view>

#include "host/ui/color.h"

namespace scenes {

struct RaceGates {
  float width = 16;   ///< metres across the road
  float height = 6;
  float depth = 2;    ///< metres along the road
  float post = 0.6f;
  float beam = 0.9f;
};

struct RaceHudLayout {
  float positionRow = 38;
  float positionWidth = 250;
  float clusterWidth = 340;
  float clusterHeight = 132;
  float control = 150;
  float resultsWidth = 620;
  float resultsHeight = 500;
};

struct RaceColours {
  host::Color checkpoint{0.949f, 0.694f, 0.204f, 1};
  host::Color finishPost{0.914f, 0.894f, 0.855f, 1};
  host::Color lightLow{0.298f, 0.761f, 0.353f, 1};
  host::Color lightMid{0.949f, 0.761f, 0.188f, 1};
  host::Color lightHigh{0.910f, 0.271f, 0.235f, 1};
  host::Color lightOff{1, 1, 1, 0.133f};
  host::Color opponent{1.0f, 0.922f, 0.016f, 1};
  host::Color win{0.965f, 0.788f, 0.271f, 1};
  host::Color lose{0.910f, 0.341f, 0.290f, 1};
};

struct Level1RaceConfig {
  int laps = 1;
  RaceGates gates;
  RaceHudLayout hud;
  RaceColours colours;
};

// Values the text doesn't give, or gives in a form that can't be used, keep the shipped ones;
// each such key is named in the log.
Level1RaceConfig ParseLevel1RaceConfig(std::string_view tomlText);
Level1RaceConfig LoadLevel1RaceConfig(const std::filesystem::path& file);
std::filesystem::path Level1RaceConfigFile();

}  // namespace scenes

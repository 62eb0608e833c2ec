#pragma once
// The designer's numbers for Level1's flow, read from assets/level1_flow.toml: the palette and
// layout of the overlays and the intro camera runs. The values below are the shipped ones, so a
// missing or broken file still gives a playable level (and says so in the log).

#include <filesystem>
#include <string_view>

#include "host/ui/color.h"

namespace scenes {

struct FlowPalette {
  host::Color slate{0.106f, 0.129f, 0.161f, 1};
  host::Color panel{0.137f, 0.169f, 0.204f, 0.95f};
  host::Color raised{0.188f, 0.227f, 0.271f, 1};
  host::Color edge{0.282f, 0.329f, 0.373f, 1};
  host::Color text{0.953f, 0.918f, 0.859f, 1};
  host::Color sand{0.890f, 0.812f, 0.651f, 1};
  host::Color muted{0.604f, 0.639f, 0.671f, 1};
  host::Color accent{0.878f, 0.478f, 0.180f, 1};
  host::Color accentDark{0.663f, 0.337f, 0.122f, 1};
  host::Color dim{0.055f, 0.071f, 0.090f, 0.72f};
  host::Color flash{1.0f, 0.953f, 0.863f, 1};
};

struct FlowLayout {
  float margin = 24;
  float cornerRadius = 18;
  float pauseButton = 88;   ///< side of the square pause button
  float minimap = 232;      ///< side of the square minimap
  float cardWidth = 470;    ///< the pause card
  float cardHeight = 530;
  float buttonWidth = 360;
  float buttonHeight = 82;
  float buttonGap = 18;
  float goWidth = 330;
  float goHeight = 140;
};

struct IntroConfig {
  float flyoverLength = 650;      ///< metres of road the fly-over covers
  float flyoverStartHeight = 80;  ///< above the road
  float flyoverEndHeight = 22;
  float flyoverEndBack = 60;      ///< where it ends: this far behind the front row
  float flyoverSide = 50;         ///< starts this far to the left of the road (inside the lap), ends over it
  float flyoverLookAhead = 90;    ///< looks this far ahead along the road
  float sweepHeight = 2.4f;
  float sweepSide = 9;
  float sweepAhead = 22;
  float sweepBehind = 30;
  float fieldOfView = 50;
};

struct Level1FlowConfig {
  FlowPalette palette;
  FlowLayout layout;
  IntroConfig intro;
};

// Values the text doesn't give, or gives in a form that can't be used, keep the shipped ones;
// each such key is named in the log.
Level1FlowConfig ParseLevel1FlowConfig(std::string_view tomlText);
Level1FlowConfig LoadLevel1FlowConfig(const std::filesystem::path& file);
std::filesystem::path Level1FlowConfigFile();

}  // namespace scenes

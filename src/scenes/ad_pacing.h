#pragma once
// How often full-screen ads may come, read from assets/ads.toml and handed to the ad service.

#include <filesystem>
#include <string_view>

namespace scenes {

struct AdPacing {
  float interstitialSpacingSeconds = 240;  ///< the frequency cap: one full-screen ad per this long
};

AdPacing ParseAdPacing(std::string_view tomlText);
AdPacing LoadAdPacing(const std::filesystem::path& file);
std::filesystem::path AdPacingFile();

// Reads the file once per process and applies it to the ad service there is (none: nothing).
void ApplyAdPacing();

}  // namespace scenes

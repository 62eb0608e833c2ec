/*
 * Takes the ad spacing from its TOML file to the ad service, with the shared config helpers
 * supplying the fallback at each step.
 */
#include "scenes/ad_pacing.h"

#include "host/ads/ad_service.h"
#include "host/core/services.h"
#include "host/platform/asset_folder.h"
#include "scenes/config/config_reader.h"

namespace scenes {
namespace {

constexpr std::string_view kData = "ad pacing data";

void ReadSections(const ConfigReader& reader, const toml::table& root, AdPacing& pacing) {
  // A spacing of 0 is refused like a negative one, so the 240 seconds stay.
  reader.Section(root, "interstitial").ReadPositive("spacing_seconds", pacing.interstitialSpacingSeconds);
}

}  // namespace

AdPacing ParseAdPacing(std::string_view tomlText) { return ParseData(tomlText, kData, ReadSections); }

AdPacing LoadAdPacing(const std::filesystem::path& file) { return LoadData(file, kData, ParseAdPacing); }

std::filesystem::path AdPacingFile() { return host::AssetFile("ads.toml"); }

void ApplyAdPacing() {
  // The static is filled on the first call, so later edits to the file have no effect, yet each
  // call hands the value to the service registered at that moment.
  static const AdPacing pacing = LoadAdPacing(AdPacingFile());
  if (auto* ads = host::Services::Find<host::AdService>()) ads->SetInterstitialSpacing(pacing.interstitialSpacingSeconds);
}

}  // namespace scenes

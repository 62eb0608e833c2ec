#pragma once
// Advertisements as the game asks for them: fire-and-forget requests, two flags to read back.
// The house implementation draws the game's own ads; a phone build puts a real ad network's SDK
// behind the same interface; --no-ads provides one that never shows anything.
// The game finds it with Services::Find<AdService>().

namespace host {

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Adaptive, Standard };  ///< adaptive: full width, height from the screen

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize() = 0;
  virtual bool IsBannerShown() const = 0;
  virtual void ShowBanner(BannerPosition position = BannerPosition::Top, BannerSize size = BannerSize::Adaptive) = 0;
  virtual void HideBanner() = 0;
  virtual bool IsInterstitialReady() const = 0;
  // Covers the screen until the player closes it; the game is not told when that happens.
  virtual void ShowInterstitial() = 0;
  // Frequency cap: after a full-screen ad, none is ready again for this many unscaled seconds,
  // however often the game asks. Networks that pace their own ads may ignore it.
  virtual void SetInterstitialSpacing(double /*seconds*/) {}
};

}  // namespace host

#pragma once
// The game's own ads, drawn over the user interface: a banner strip advertising the race modes
// and paints, and a full-screen card whose close button works after one second. After a card
// is closed the next one takes a few seconds to "load", and none is ready within the spacing
// (the frequency cap) of the last one shown. While the card is up game time stands still, as
// a phone pauses the game behind a full-screen ad, and its sound is silenced; it closes by its button (tap or click),
// Enter or Escape once its first second is over, and those keys go no further while it is up.
// Times are unscaled. Every request is written to the log ("Ad: show banner").

#include <string>

#include "host/ads/ad_service.h"
#include "host/ui/overlay_rect.h"
#include "host/ui/ui_overlay.h"

namespace host {

class HouseAdService final : public AdService, public UiOverlay {
 public:
  HouseAdService();
  ~HouseAdService() override;
  HouseAdService(const HouseAdService&) = delete;
  HouseAdService& operator=(const HouseAdService&) = delete;

  // AdService
  void Initialize() override;
  bool IsBannerShown() const override;
  void ShowBanner(BannerPosition position, BannerSize size) override;
  void HideBanner() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  void SetInterstitialSpacing(double seconds) override;

  // The interstitial card.
  bool IsInterstitialShown() const { return interstitialShown_; }
  bool CanCloseInterstitial() const;
  bool CloseInterstitial();  // false (and the card stays) before the close delay has passed
  // Once per frame, after the frame's input is applied: Enter or Escape close the card.
  void HandleKeys();

  // UiOverlay
  void Paint(UiDrawList& out) const override;
  bool HandlePointer(Vec2 canvasPoint, bool pressed) override;
  bool IsModal() const override { return interstitialShown_; }

  // Where things are, in canvas units, for the painter and pointer tests.
  UiRect BannerRect() const;
  UiRect CardRect() const;
  UiRect CloseButtonRect() const;

  static constexpr double kCloseDelaySeconds = 1.0;  ///< card closable after this long
  static constexpr double kLoadDelaySeconds = 5.0;   ///< next card ready this long after a close
  static constexpr double kBannerCycleSeconds = 6.0; ///< banner shows its next message

 private:
  void StartLoading();
  bool Ready() const;
  int CurrentBannerMessage() const;

  bool initialized_ = false;
  bool bannerShown_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Top;
  bool interstitialShown_ = false;
  double interstitialShownAt_ = 0;
  double readyAt_ = -1;   // unscaled time the next card is ready; negative: nothing loading
  int cardsShown_ = 0;
  double spacingSeconds_ = 0;
  double lastShownAt_ = -1;  // unscaled time the last card went up; negative: none yet
  bool closePressed_ = false;
};

}  // namespace host

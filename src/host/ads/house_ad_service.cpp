/*
 * Runs the state of the banner and the full-screen card. Initialize starts a load delay; once it
 * and the spacing have passed, ShowInterstitial can put the card up, suspend game time and silence
 * the mix. HandleKeys and HandlePointer both close through CloseInterstitial, which undoes the two
 * global switches and starts the next load. All waiting is measured in unscaled time, since game
 * time stands still under the card.
 */
#include "host/ads/house_ad_service.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_mix.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/ui/canvas.h"

namespace host {

HouseAdService::HouseAdService() { UiOverlays::Add(this); }
HouseAdService::~HouseAdService() {
  // Both switches are global and would outlast the object if it went away with its card still up.
  if (interstitialShown_) {
    Time::SetSuspended(false);
    AudioMix::SetSilenced(false);
  }
  UiOverlays::Remove(this);
}

void HouseAdService::StartLoading() { readyAt_ = Time::UnscaledTime() + kLoadDelaySeconds; }

void HouseAdService::Initialize() {
  Log("Ad: initialise");
  // A second call must not push readyAt_ back.
  if (initialized_) return;
  initialized_ = true;
  StartLoading();
}

bool HouseAdService::IsBannerShown() const {
  Log(bannerShown_ ? "Ad: banner shown? yes" : "Ad: banner shown? no");
  return bannerShown_;
}

void HouseAdService::ShowBanner(BannerPosition position, BannerSize size) {
  Log(std::string("Ad: show banner (") + (position == BannerPosition::Top ? "top" : "bottom") + ", " +
      (size == BannerSize::Adaptive ? "adaptive" : "standard") + ")");
  bannerShown_ = true;
  bannerPosition_ = position;
}

void HouseAdService::HideBanner() {
  Log("Ad: hide banner");
  bannerShown_ = false;
}

bool HouseAdService::Ready() const {
  const double now = Time::UnscaledTime();
  // A negative lastShownAt_ means no card yet and so no spacing to keep. The 1e-9 absorbs rounding
  // in the subtraction. With a spacing of 30, a card shown at 100 and closed at 102 has loaded at
  // 107 but waits until 130.
  const bool spaced = lastShownAt_ < 0 || now - lastShownAt_ >= spacingSeconds_ - 1e-9;
  return !interstitialShown_ && readyAt_ >= 0 && now >= readyAt_ && spaced;
}

void HouseAdService::SetInterstitialSpacing(double seconds) { spacingSeconds_ = std::max(0.0, seconds); }

bool HouseAdService::IsInterstitialReady() const {
  const bool ready = Ready();
  Log(ready ? "Ad: interstitial ready? yes" : "Ad: interstitial ready? no");
  return ready;
}

void HouseAdService::ShowInterstitial() {
  if (!Ready()) {
    Log("Ad: show interstitial (not ready, ignored)");
    return;
  }
  Log("Ad: show interstitial");
  interstitialShown_ = true;
  interstitialShownAt_ = Time::UnscaledTime();
  lastShownAt_ = interstitialShownAt_;
  // Nothing loads while the card is up; CloseInterstitial sets a new time.
  readyAt_ = -1;
  Time::SetSuspended(true);
  AudioMix::SetSilenced(true);
  // A press left over from a card closed by key must not arm this one's button.
  closePressed_ = false;
  ++cardsShown_;
}

bool HouseAdService::CanCloseInterstitial() const {
  return interstitialShown_ && Time::UnscaledTime() - interstitialShownAt_ >= kCloseDelaySeconds - 1e-9;
}

bool HouseAdService::CloseInterstitial() {
  if (!CanCloseInterstitial()) return false;
  Log("Ad: interstitial closed");
  interstitialShown_ = false;
  Time::SetSuspended(false);
  AudioMix::SetSilenced(false);
  StartLoading();  // the next card "loads" from now
  return true;
}

void HouseAdService::HandleKeys() {
  if (!interstitialShown_) return;
  const bool pressed = Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape);
  // Consumed even when the card cannot close yet, so that what lies behind it does not react to
  // them.
  Input::ConsumeKeyDown(Key::Return);
  Input::ConsumeKeyDown(Key::Escape);
  if (pressed && !CloseInterstitial()) Log("Ad: close not available yet");
}

int HouseAdService::CurrentBannerMessage() const {
  return static_cast<int>(std::floor(Time::UnscaledTime() / kBannerCycleSeconds));
}

UiRect HouseAdService::BannerRect() const {
  // Adaptive size: the full width, about a tenth of the height within phone banner limits.
  const float height = std::clamp(Canvas::CurrentSize().y * 0.09f, 50.0f, 90.0f);
  return bannerPosition_ == BannerPosition::Top ? TopStrip(height) : BottomStrip(height);
}

UiRect HouseAdService::CardRect() const {
  const Vec2 canvas = Canvas::CurrentSize();
  return CentredBox({std::min(900.0f, canvas.x - 80), std::min(520.0f, canvas.y - 80)});
}

UiRect HouseAdService::CloseButtonRect() const {
  const UiRect card = CardRect();
  constexpr float kSize = 64, kMargin = 14;
  return {{card.max.x - kMargin - kSize, card.max.y - kMargin - kSize}, {card.max.x - kMargin, card.max.y - kMargin}};
}

bool HouseAdService::HandlePointer(Vec2 canvasPoint, bool pressed) {
  if (interstitialShown_) {
    const bool onClose = CloseButtonRect().Contains(canvasPoint);
    if (pressed) {
      // The press only arms the button; the card closes on release, if both ends of the tap are on
      // it.
      closePressed_ = onClose;
    } else {
      if (closePressed_ && onClose && !CloseInterstitial()) Log("Ad: close not available yet");
      if (!onClose) Log("Ad: interstitial tapped");
      closePressed_ = false;
    }
    return true;  // the card covers everything
  }
  if (bannerShown_ && BannerRect().Contains(canvasPoint)) {
    if (!pressed) Log("Ad: banner tapped");
    return true;
  }
  return false;
}

}  // namespace host

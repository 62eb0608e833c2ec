// How the house ads look: the banner strip and the full-screen card.

#include <array>
#include <cmath>
#include <string>

#include "host/ads/house_ad_service.h"
#include "host/core/time.h"
#include "host/ui/canvas.h"
#include "host/ui/color.h"
#include "host/ui/draw_commands.h"

namespace host {
namespace {

struct BannerMessage {
  const char* text;
  Color background;
};

// The game advertises itself: its modes, its paints, its chests.
constexpr std::array<BannerMessage, 4> kBannerMessages = {{
    {"DUSTLINE  -  Outlast the pack in Survival mode", {0.80f, 0.32f, 0.10f, 1}},
    {"DUSTLINE  -  Give your quad a second paint", {0.12f, 0.45f, 0.75f, 1}},
    {"DUSTLINE  -  Hit every gate in Checkpoint mode", {0.20f, 0.55f, 0.25f, 1}},
    {"DUSTLINE  -  A free chest waits for you every day", {0.55f, 0.25f, 0.60f, 1}},
}};

// Takes x off the left and right and y off the top and bottom, so the width shrinks by 2x.
UiRect Inset(const UiRect& r, float x, float y) { return {{r.min.x + x, r.min.y + y}, {r.max.x - x, r.max.y - y}}; }

}  // namespace

// Commands go in back to front: banner, dark cover, card, then the card's contents, each
// background before its label. The strip, card and close button come from the same methods
// HandlePointer relies on, so a change there moves the picture and the touch area together.
void HouseAdService::Paint(UiDrawList& out) const {
  if (bannerShown_) {
    const UiRect strip = BannerRect();
    // The message number grows without end and is wrapped here: 27 s in, floor(27 / 6) = 4 and 4 %
    // 4 = 0, the first message again.
    const BannerMessage& message = kBannerMessages[static_cast<size_t>(CurrentBannerMessage()) % kBannerMessages.size()];
    const float height = strip.max.y - strip.min.y;
    out.commands.push_back(QuadCommand(strip, message.background));
    // The 70-unit inset keeps the text clear of the badge, which ends 54 units from the strip's
    // left edge.
    out.commands.push_back(LabelCommand(Inset(strip, 70, 0), message.text, height * 0.45f, colors::kWhite));
    const UiRect badge{{strip.min.x + 10, strip.min.y + height * 0.3f}, {strip.min.x + 54, strip.max.y - height * 0.3f}};
    out.commands.push_back(QuadCommand(badge, {1, 0.85f, 0.2f, 1}, 4));
    out.commands.push_back(LabelCommand(badge, "AD", height * 0.28f, colors::kBlack));
  }
  if (!interstitialShown_) return;
  const Vec2 canvas = Canvas::CurrentSize();
  out.commands.push_back(QuadCommand({{0, 0}, canvas}, {0, 0, 0, 0.8f}));
  const UiRect card = CardRect();
  out.commands.push_back(QuadCommand(card, {0.93f, 0.62f, 0.22f, 1}, 28));
  const float cardHeight = card.max.y - card.min.y;
  // Heights are fractions of the card, so a card shrunk for a small canvas keeps its layout; at
  // 520 units the title spans 322.4 to 442.
  const UiRect title{{card.min.x, card.min.y + cardHeight * 0.62f}, {card.max.x, card.min.y + cardHeight * 0.85f}};
  out.commands.push_back(LabelCommand(title, "DUSTLINE", 72, {0.25f, 0.12f, 0.05f, 1}));
  const UiRect pitch{{card.min.x, card.min.y + cardHeight * 0.42f}, {card.max.x, card.min.y + cardHeight * 0.6f}};
  // ShowInterstitial has already counted this card, so the first one is number 1 and gets the
  // first line.
  const char* line = cardsShown_ % 2 ? "Four rivals. One dirt track. Can you survive the cut?"
                                     : "Upgrade your engine and leave them in the dust.";
  out.commands.push_back(LabelCommand(pitch, line, 30, {0.2f, 0.1f, 0.05f, 1}));
  const float cardWidth = card.max.x - card.min.x;
  const UiRect action{{card.min.x + cardWidth * 0.3f, card.min.y + cardHeight * 0.12f},
                      {card.max.x - cardWidth * 0.3f, card.min.y + cardHeight * 0.3f}};
  out.commands.push_back(QuadCommand(action, {0.2f, 0.55f, 0.25f, 1}, 18));
  out.commands.push_back(LabelCommand(action, "RACE NOW", 34, colors::kWhite));
  // The close button shows the seconds left until it works.
  const UiRect close = CloseButtonRect();
  const bool closable = CanCloseInterstitial();
  out.commands.push_back(QuadCommand(close, closable ? Color{0.1f, 0.1f, 0.1f, 0.85f} : Color{0.1f, 0.1f, 0.1f, 0.4f}, 32));
  // Rounded up below so that the count never reads 0 while the button is still locked: 0.4 s in,
  // 0.6 is left and "1" is drawn.
  const double left = kCloseDelaySeconds - (Time::UnscaledTime() - interstitialShownAt_);
  out.commands.push_back(LabelCommand(close, closable ? "X" : std::to_string(static_cast<int>(std::ceil(left))), 30,
                               colors::kWhite));
}

}  // namespace host

#include "scenes/level1/level1_race_results.h"

#include <string>

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"

namespace scenes {
namespace {

using namespace anchors;
using host::Vec2;

constexpr float kLineWidth = 520;
constexpr float kLineHeight = 42;
constexpr float kButtonY = -176;  // from the card's centre

// Returns the object it was given, so a part can be built, hidden and stored in one expression.
host::SceneObject& Hidden(host::SceneObject& object) {
  object.SetActive(false);
  return object;
}

// Starts with no text and switched off, so setting the text alone doesn't bring the line into
// view.
host::Text& CashLine(const FlowUi& ui, host::SceneObject& panel, const std::string& name, float y, float fontSize,
                     host::Color colour) {
  host::Text& line = ui.Label(panel, name, kCenter, {0, y}, {kLineWidth, kLineHeight}, "", fontSize, colour);
  Hidden(line.gameObject());
  return line;
}

// The dimmed screen and the card, one object so the director shows them together.
host::SceneObject& BuildBackground(const FlowUi& ui, const RaceHudLayout& l, host::SceneObject& panel) {
  host::Image& dim = host::MakePanel(ui.scene, panel, "BG", ui.palette.dim);
  dim.raycastTarget = true;  // the race behind takes no presses
  host::SceneObject& bg = dim.gameObject();
  const Vec2 card{l.resultsWidth, l.resultsHeight};
  // The card is the pause card's colour made fully opaque: over the dim a twentieth of the
  // dimmed race showed through, a shift of a colour step or two the eye does not see, and a card
  // nothing shows through lets the renderer leave the race behind it unshaded.
  host::Color faceColour = ui.palette.panel;
  faceColour.a = 1.0f;
  host::SceneObject& face = ui.Card(bg, "Card", kCenter, {0, 0}, card, faceColour, ui.layout.cornerRadius)
                                .gameObject();
  ui.Card(face, "Stripe", kTop, {0, -8}, {card.x - 2 * ui.layout.cornerRadius, 6}, ui.palette.accent, 3, false);
  ui.Label(face, "Title", kTop, {0, -40}, {card.x, 30}, "RACE RESULTS", 22, ui.palette.muted);
  ui.Card(face, "Rule", kCenter, {0, -34}, {kLineWidth - 60, 2}, ui.palette.edge, 1, false);
  return Hidden(bg);
}

}  // namespace

ResultsPanel BuildResultsPanel(const FlowUi& ui, const Level1RaceConfig& config, host::SceneObject& canvas) {
  ResultsPanel r;
  host::SceneObject& panel = host::MakeElement(ui.scene, canvas, "LevelComplete");
  host::RectOf(panel).Stretch();
  r.levelCompletePanel = &panel;
  r.BG = &BuildBackground(ui, config.hud, panel);

  const Vec2 banner{kLineWidth, 80};
  // Both banners take the same spot, so only one of them can be shown at a time.
  r.youWin = &Hidden(ui.Label(panel, "YouWin", kCenter, {0, 150}, banner, "YOU WIN!", 66, config.colours.win)
                         .gameObject());
  r.youLose = &Hidden(ui.Label(panel, "YouLose", kCenter, {0, 150}, banner, "YOU LOSE", 66, config.colours.lose)
                          .gameObject());

  // The first three lines step down by 42, the line height, so they touch without overlapping. The
  // third ends at -27 and the total starts at -53, which leaves room for the rule at -34.
  r.winCashText = &CashLine(ui, panel, "WinCash", 78, 28, ui.palette.text);
  r.gamePlayText = &CashLine(ui, panel, "GamePlay", 36, 28, ui.palette.text);
  r.checkPointCashText = &CashLine(ui, panel, "CheckPointCash", -6, 28, ui.palette.text);
  r.TotalCashText = &CashLine(ui, panel, "TotalCash", -74, 40, ui.palette.accent);

  const Vec2 button{250, ui.layout.buttonHeight};
  // At 250 wide and 140 either side of the centre, the buttons leave a gap of 30 and span 530 of
  // the shipped card's 620. These offsets don't follow results_width.
  r.restart = &ui.Action(panel, "Restart", kCenter, {-140, kButtonY}, button, "RESTART", ui.palette.accent, 32);
  r.exit = &ui.Action(panel, "Exit", kCenter, {140, kButtonY}, button, "MAIN MENU", ui.palette.raised, 30);
  Hidden(r.restart->gameObject());
  Hidden(r.exit->gameObject());
  panel.SetActive(false);
  return r;
}

}  // namespace scenes

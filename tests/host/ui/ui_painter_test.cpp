#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/ui_frame.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_modules.h"
#include "host/ui/ui_painter.h"
#include "ui_fixture.h"

namespace host {
namespace {

class UiPainterTest : public UiFixture {
 protected:
  std::vector<std::string> PaintedTexts() {
    UiDrawList list;
    PaintUserInterface(&scene, list);
    std::vector<std::string> texts;
    for (const auto& c : list.commands) {
      if (c.kind == UiDrawCommand::Kind::Text) texts.push_back(c.text);
    }
    return texts;
  }
};

TEST_F(UiPainterTest, DrawsCanvasesBySortingOrderThenHierarchyOrderSkippingHiddenObjects) {
  // Sorting order 10 puts this canvas last although its text is created before the others.
  // "Inside" is active itself and is skipped because its parent is hidden.
  SceneObject& top = MakeCanvas(scene, "Top", 10);
  MakeText(scene, top, "A", {0.5f, 0.5f}, {0, 0}, {100, 40}, "over everything");
  MakeText(scene, canvas, "First", {0.5f, 0.5f}, {0, 0}, {100, 40}, "first");
  SceneObject& hidden = MakeElement(scene, canvas, "Hidden");
  MakeText(scene, hidden, "Inside", {0.5f, 0.5f}, {0, 0}, {100, 40}, "never");
  hidden.SetActive(false);
  MakeText(scene, canvas, "Second", {0.5f, 0.5f}, {0, 0}, {100, 40}, "second");
  EXPECT_EQ(PaintedTexts(), (std::vector<std::string>{"first", "second", "over everything"}));
}

// What the canvases under the first one marked live over a held world draw is counted as held
// with the world: the race's HUD under the pause menu.
TEST_F(UiPainterTest, CommandsUnderTheFirstCanvasLiveOverAHeldWorldAreHeld) {
  MakeText(scene, canvas, "Hud", {0.5f, 0.5f}, {0, 0}, {100, 40}, "hud");
  MakePanel(scene, canvas, "Panel", {0.2f, 0.3f, 0.4f, 0.5f});
  SceneObject& pause = MakeCanvas(scene, "Pause", 5);
  pause.GetComponent<Canvas>()->liveOverHeldWorld = true;
  MakeText(scene, pause, "Menu", {0.5f, 0.5f}, {0, 0}, {100, 40}, "menu");
  SceneObject& flash = MakeCanvas(scene, "Flash", 8);
  flash.GetComponent<Canvas>()->liveOverHeldWorld = true;
  MakeText(scene, flash, "Glow", {0.5f, 0.5f}, {0, 0}, {100, 40}, "glow");
  UiDrawList list;
  PaintUserInterface(&scene, list);
  ASSERT_EQ(list.commands.size(), 4u);
  EXPECT_EQ(list.heldCommands, 2u);
  pause.SetActive(false);  // a hidden canvas holds nothing back: the next live one does
  PaintUserInterface(&scene, list);
  EXPECT_EQ(list.heldCommands, 2u);
  flash.SetActive(false);
  PaintUserInterface(&scene, list);
  EXPECT_EQ(list.heldCommands, 0u) << "no live canvas: nothing is held";
}

TEST_F(UiPainterTest, ImagesAndTextsBecomeCommandsInTheirRects) {
  Image& panel = MakePanel(scene, canvas, "Panel", {0.2f, 0.3f, 0.4f, 0.5f});
  panel.cornerRadius = 12;
  // Anchored to the top-left corner (0, 720), the centre is at (100, 690); half of 200 x 60 on
  // each side gives (0, 660) to (200, 720). As a child of the panel the label is drawn after it,
  // so it is the second command.
  Text& label = MakeText(scene, panel.gameObject(), "Label", {0, 1}, {100, -30}, {200, 60}, "Coins 50", 32);
  label.alignment = TextAnchor::UpperLeft;
  UiDrawList list;
  PaintUserInterface(&scene, list);
  ASSERT_EQ(list.commands.size(), 2u);
  const UiDrawCommand& quad = list.commands[0];
  EXPECT_EQ(quad.kind, UiDrawCommand::Kind::Quad);
  EXPECT_EQ(quad.rect.max, (Vec2{1280, 720}));
  EXPECT_EQ(quad.color, panel.color);
  EXPECT_FLOAT_EQ(quad.cornerRadius, 12);
  const UiDrawCommand& text = list.commands[1];
  EXPECT_EQ(text.kind, UiDrawCommand::Kind::Text);
  EXPECT_EQ(text.text, "Coins 50");
  EXPECT_EQ(text.rect.min, (Vec2{0, 660}));
  EXPECT_EQ(text.rect.max, (Vec2{200, 720}));
  EXPECT_FLOAT_EQ(text.fontSize, 32);
  EXPECT_EQ(text.alignment, TextAnchor::UpperLeft);
  EXPECT_EQ(list.canvasSize, (Vec2{1280, 720}));
}

TEST_F(UiPainterTest, ThePaintModuleRefillsTheFrameListEveryFrame) {
  UiPaintModule paint;
  host.engine().AddModule(paint);
  Text& label = MakeText(scene, canvas, "Speed", {0.5f, 0.5f}, {0, 0}, {100, 40}, "10");
  host.Frames(1);
  label.text = "20";
  host.Frames(1);
  // The module is a local and must leave the engine before it is destroyed. The list it filled is
  // global and can still be read afterwards.
  host.engine().RemoveModule(paint);
  const auto& commands = UiFrame::Current().commands;
  // Two frames were painted, so a list that was appended to rather than refilled would hold two
  // commands.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].text, "20");
}

}  // namespace
}  // namespace host

/*
 * Checks how the frame rate overlay toggles, what text it builds, what it paints and where it
 * registers itself. Frame times in seconds are added to stats by hand and the overlay reads them
 * from there, so the results don't depend on real time.
 */
#include "host/ui/frame_rate_overlay.h"

#include <gtest/gtest.h>

#include "host/core/frame_stats.h"
#include "host/core/services.h"
#include "host/input/input.h"
#include "host/ui/canvas.h"

namespace {

using host::FrameRateOverlay;
using host::FrameStats;
using host::Input;
using host::Key;
using host::UiDrawCommand;

class FrameRateOverlayTest : public ::testing::Test {
 protected:
  // Input is static state shared between tests, so it is cleared on both sides to stop a key press
  // leaking.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  void TapF3(FrameRateOverlay& overlay) {
    Input::TapKey(Key::F3);
    // Input has to start its frame before the overlay starts its own, so that the overlay sees the
    // tap.
    Input::BeginFrame(1.0f / 60.0f);
    overlay.BeginFrame();
  }
  static host::UiDrawList Painted(const FrameRateOverlay& overlay) {
    host::UiDrawList list;
    overlay.Paint(list);
    return list;
  }

  FrameStats stats;
};

TEST_F(FrameRateOverlayTest, HiddenAtFirstAndF3ShowsAndHidesIt) {
  FrameRateOverlay overlay(stats);
  EXPECT_FALSE(overlay.visible());
  EXPECT_TRUE(Painted(overlay).commands.empty());
  TapF3(overlay);
  EXPECT_TRUE(overlay.visible());
  EXPECT_FALSE(Painted(overlay).commands.empty());
  TapF3(overlay);
  EXPECT_FALSE(overlay.visible());
  overlay.SetVisible(true);
  EXPECT_TRUE(overlay.visible());
}

TEST_F(FrameRateOverlayTest, ShowsTheRecentRateAndTheWorstFrameOfTheLastSecond) {
  FrameRateOverlay overlay(stats);
  EXPECT_EQ(overlay.RateLine(), "-- fps");
  stats.Add(0.080);  // a hitch, then a steady 60 fps
  // 40 frames of 1/60 s last about 0.67 s. With the hitch that makes 0.75 s, so the hitch still
  // counts as the worst frame but no longer affects the recent rate.
  for (int i = 0; i < 40; ++i) stats.Add(1.0 / 60.0);
  EXPECT_EQ(overlay.RateLine(), "60 fps  16.7 ms");
  EXPECT_EQ(overlay.WorstLine(), "worst 80.0 ms");
  // 60 frames of 20 ms last 1.2 s, which pushes all earlier frames out of the one-second window.
  for (int i = 0; i < 60; ++i) stats.Add(1.0 / 50.0);
  EXPECT_EQ(overlay.RateLine(), "50 fps  20.0 ms");
  EXPECT_EQ(overlay.WorstLine(), "worst 20.0 ms") << "the hitch is more than a second ago";
}

TEST_F(FrameRateOverlayTest, PaintsABoxWithBothLinesInsideTheTopOfTheCanvas) {
  FrameRateOverlay overlay(stats);
  stats.Add(0.02);
  overlay.SetVisible(true);
  const host::UiDrawList list = Painted(overlay);
  // Stops the test on a wrong count, since the indexing below would run past a shorter list. The
  // box comes first so that the text is painted over it.
  ASSERT_EQ(list.commands.size(), 3u);
  const UiDrawCommand& box = list.commands[0];
  EXPECT_EQ(box.kind, UiDrawCommand::Kind::Quad);
  // Y grows upwards, so the canvas height is its top edge and the box must lie within the top 80
  // units.
  EXPECT_LE(box.rect.max.y, host::Canvas::CurrentSize().y);
  EXPECT_GT(box.rect.min.y, host::Canvas::CurrentSize().y - 80);
  for (size_t i : {1u, 2u}) {
    const UiDrawCommand& line = list.commands[i];
    EXPECT_EQ(line.kind, UiDrawCommand::Kind::Text);
    EXPECT_GE(line.rect.min.x, box.rect.min.x);
    EXPECT_LE(line.rect.max.y, box.rect.max.y);
    EXPECT_GE(line.rect.min.y, box.rect.min.y);
  }
  EXPECT_EQ(list.commands[1].text, overlay.RateLine());
  EXPECT_EQ(list.commands[2].text, overlay.WorstLine());
}

TEST_F(FrameRateOverlayTest, ASettingsScreenFindsItAsAServiceWhileItExists) {
  {
    // Construction alone registers the overlay, both as a service and in UiOverlays; leaving this
    // scope destroys it and must undo both.
    FrameRateOverlay overlay(stats);
    EXPECT_EQ(host::Services::Find<FrameRateOverlay>(), &overlay);
    EXPECT_NE(std::find(host::UiOverlays::All().begin(), host::UiOverlays::All().end(), &overlay),
              host::UiOverlays::All().end());
  }
  EXPECT_EQ(host::Services::Find<FrameRateOverlay>(), nullptr);
  // Holds only if no other overlay is still registered, so other tests must remove theirs.
  EXPECT_TRUE(host::UiOverlays::All().empty());
}

}  // namespace

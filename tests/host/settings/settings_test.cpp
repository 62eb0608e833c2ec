// The player's settings file: a round trip, a bad file falling back value by value, writes only
// on a real change and never half a file, and the values reaching what they control.

#include "host/settings/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/audio/audio_mix.h"
#include "host/core/log.h"
#include "host/input/virtual_input.h"
#include "host/render/quality_settings.h"
#include "host/settings/settings_file.h"
#include "host/ui/settings_panel.h"
#include "support/temp_folder.h"

namespace host {
namespace {

// The settings and the systems they control are static state shared by the whole program, so each
// test clears them on both sides of its run and works in a temporary folder of its own.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogBuffer::SetEcho(false);
    LogBuffer::Clear();
    Reset();
  }
  void TearDown() override { Reset(); }
  // Changing the settings also changes steering, volumes and quality, so resetting the settings
  // alone would let one test's values leak into the next.
  static void Reset() {
    Settings::Reset();
    VirtualInput::Reset();
    AudioMix::Reset();
    QualitySettings::Reset();
  }
  // The inner folder is not created here, so saving to this path also shows that the save makes
  // missing folders.
  std::filesystem::path File() const { return folder.path() / "dustline" / "settings.toml"; }

  testing_support::TempFolder folder{"settings"};
};

// Values away from the defaults, such as half volume against 100%. A new setting needs a line here
// too: left at its default, it would pass the round trip even if the file lost it.
PlayerSettings Changed() {
  PlayerSettings s;
  s.masterVolume = 0.5f;
  s.effectsVolume = 0.3f;
  s.engineVolume = 0.2f;
  s.steeringSensitivity = 1.75f;
  s.controlsHand = ControlsHand::Left;
  s.controlsSize = 0.9f;
  s.controlsOpacity = 0.4f;
  s.showFrameRate = true;
  s.fullscreen = true;
  s.windowWidth = 1600;
  s.windowHeight = 900;
  s.graphicsDetail = GraphicsDetail::High;
  return s;
}

TEST_F(SettingsTest, EverySettingSurvivesARoundTripThroughTheFile) {
  ASSERT_TRUE(SaveSettings(File(), Changed()));
  EXPECT_EQ(LoadSettings(File()), Changed());
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp")) << "written beside it, then renamed over it";
  EXPECT_TRUE(LogBuffer::Lines().empty());
}

struct BadValue {
  const char* toml;
  const char* key;
};

// Each bad value falls back to its own default with one log line naming it; the good values
// beside it are kept.
TEST_F(SettingsTest, ABadValueFallsBackToItsDefaultWithOneLogLine) {
  for (const BadValue& bad : {BadValue{"[sound]\nmaster = 1.5\neffects = 0.5\n", "sound.master"},
                              BadValue{"[sound]\nmaster = \"loud\"\neffects = 0.5\n", "sound.master"},
                              BadValue{"[controls]\nhand = \"both\"\n[sound]\neffects = 0.5\n", "controls.hand"},
                              BadValue{"[display]\nwindow_width = 10\n[sound]\neffects = 0.5\n", "display.window_width"},
                              BadValue{"[display]\nfullscreen = 1\n[sound]\neffects = 0.5\n", "display.fullscreen"}}) {
    // Without this the lines of earlier cases would add up and the count of one below would fail.
    LogBuffer::Clear();
    const PlayerSettings s = ParseSettings(bad.toml, "test");
    EXPECT_FLOAT_EQ(s.effectsVolume, 0.5f) << bad.toml;
    // Starting from the defaults and setting only the good neighbour makes one comparison prove
    // both halves: with master = 1.5, the master volume must be back at its default while effects
    // stays 0.5.
    PlayerSettings expected;
    expected.effectsVolume = 0.5f;
    EXPECT_EQ(s, expected) << bad.toml;
    ASSERT_EQ(LogBuffer::Lines().size(), 1u) << bad.toml;
    EXPECT_NE(LogBuffer::Lines()[0].find(bad.key), std::string::npos) << LogBuffer::Lines()[0];
  }
}

TEST_F(SettingsTest, AFileThatIsNotTomlGivesTheDefaultsAndAMissingOneSaysNothing) {
  std::filesystem::create_directories(File().parent_path());
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load. Unlike a save, a stream creates no folders, hence the line above.
  std::ofstream(File()) << "master = [[[";
  EXPECT_EQ(LoadSettings(File()), PlayerSettings{});
  EXPECT_EQ(LogBuffer::Lines().size(), 1u);
  LogBuffer::Clear();
  // A missing file is the normal state at a first start, so it gives the defaults without a log
  // line.
  EXPECT_EQ(LoadSettings(folder.path() / "none.toml"), PlayerSettings{});
  EXPECT_TRUE(LogBuffer::Lines().empty());
}

TEST_F(SettingsTest, TheFileIsWrittenOnlyWhenThePlayerChangesSomething) {
  Settings::Load(File());
  EXPECT_FALSE(std::filesystem::exists(File())) << "loading the defaults writes nothing";
  Settings::Change(PlayerSettings{});
  EXPECT_FALSE(std::filesystem::exists(File())) << "nothing changed";
  Settings::Change(Changed());
  ASSERT_TRUE(std::filesystem::exists(File()));
  const auto written = std::filesystem::last_write_time(File());
  // Moving the time back an hour makes a rewrite visible even where file times are coarse: a
  // second write would bring the time back to the present.
  std::filesystem::last_write_time(File(), written - std::chrono::hours(1));
  Settings::Change(Changed());
  EXPECT_EQ(std::filesystem::last_write_time(File()), written - std::chrono::hours(1)) << "the same values again";
  // Dropping the values in memory first means the ones compared below can only come from the file.
  Settings::Reset();
  Settings::Load(File());
  EXPECT_EQ(Settings::Current(), Changed()) << "and the next start reads them back";
}

TEST_F(SettingsTest, ChangesReachTheVolumesTheSteeringAndTheGraphicsAtOnce) {
  Settings::Change(Changed());
  // A bus's gain is the master volume times its own, so effects come to 0.5 * 0.3 = 0.15 and the
  // engine to 0.5 * 0.2 = 0.1.
  EXPECT_FLOAT_EQ(AudioMix::Gain(AudioBus::Effects), 0.5f * 0.3f);
  EXPECT_FLOAT_EQ(AudioMix::Gain(AudioBus::Engine), 0.5f * 0.2f);
  EXPECT_FLOAT_EQ(VirtualInput::SteeringSensitivity(), 1.75f);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  QualitySettings::SetQualityLevel(0);  // the game applies its own preset later
  Settings::EnforceGraphicsDetail();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "the player's choice holds";
  PlayerSettings preset = Changed();
  preset.graphicsDetail = GraphicsDetail::Preset;
  // With the detail left to the preset, enforcing must not touch the level, so the 0 set next
  // stays.
  Settings::Change(preset);
  QualitySettings::SetQualityLevel(0);
  Settings::EnforceGraphicsDetail();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0) << "left to the game's preset";
  bool shown = false;
  Settings::SetFrameRateHook([&](bool on) { shown = on; });
  EXPECT_TRUE(shown) << "the hook gets the current value when it registers";
  // The hook refers to a local variable, so it has to be removed before this test returns.
  Settings::SetFrameRateHook(nullptr);
}

using Item = SettingsPanel::Item;

// One press on a row of the panel: the item, the direction, and the text shown before and after
// it.
struct StepCase {
  Item item;
  int direction;
  const char* before;
  const char* after;
};

// The panel's steps from the defaults: the ends of a range hold, choices wrap round.
TEST_F(SettingsTest, ThePanelsStepsKeepToTheRanges) {
  for (const StepCase& c : {StepCase{Item::MasterVolume, +1, "100%", "100%"}, StepCase{Item::MasterVolume, -1, "100%", "90%"},
                            StepCase{Item::SteeringSensitivity, +1, "1.00x", "1.25x"},
                            StepCase{Item::ControlsHand, +1, "RIGHT-HANDED", "LEFT-HANDED"},
                            StepCase{Item::ControlsOpacity, +1, "80%", "90%"},
                            StepCase{Item::ShowFrameRate, -1, "OFF", "ON"},
                            StepCase{Item::WindowSize, +1, "1280 x 720", "1600 x 900"},
                            StepCase{Item::WindowSize, -1, "1280 x 720", "1024 x 768"},
                            StepCase{Item::GraphicsDetail, -1, "AUTO", "HIGH"}}) {
    const PlayerSettings defaults;
    EXPECT_EQ(SettingsPanel::ValueText(defaults, c.item), c.before);
    // The step returns changed settings and leaves its input alone. Volume at 100% stays there on
    // a step up, while detail stepped down from AUTO wraps round to HIGH.
    EXPECT_EQ(SettingsPanel::ValueText(SettingsPanel::Stepped(defaults, c.item, c.direction), c.item), c.after)
        << SettingsPanel::Caption(c.item);
  }
  PlayerSettings low;
  // The loop tests the upper end of a range through the volume; this tests the lower end, where a
  // step down must give the minimum again.
  low.steeringSensitivity = kSensitivityRange.min;
  EXPECT_FLOAT_EQ(SettingsPanel::Stepped(low, Item::SteeringSensitivity, -1).steeringSensitivity, kSensitivityRange.min);
}

}  // namespace
}  // namespace host

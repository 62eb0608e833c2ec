#include "host/ui/settings_panel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "host/settings/settings.h"
#include "host/ui/text.h"

namespace host {
namespace {

struct WindowSize {
  int width, height;
};
// Window sizes the panel offers, in the order it steps through them.
constexpr std::array<WindowSize, 6> kWindowSizes{{{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1080}, {2560, 1440}}};

float StepValue(float value, int direction, SettingRange range) {
  // Rounding snaps to whole multiples of the step: with a step of 0.1, 0.73 stepped up is 8.3
  // steps, rounded to 8, so 0.8. This also stops float error from building up over many presses.
  // The clamp comes last, so the result stays in range.
  const float stepped = std::round((value + direction * range.step) / range.step) * range.step;
  return std::clamp(stepped, range.min, range.max);
}

// Rounds to the nearest percent where a plain cast would cut off: 0.799 reads 80%, not 79%.
std::string Percent(float value) { return fmt::format("{}%", static_cast<int>(std::lround(value * 100))); }

// Index of the entry that matches both width and height, or -1 when the current size is not one
// the panel offers.
int WindowSizeIndex(const PlayerSettings& s) {
  for (size_t i = 0; i < kWindowSizes.size(); ++i) {
    if (kWindowSizes[i].width == s.windowWidth && kWindowSizes[i].height == s.windowHeight) return static_cast<int>(i);
  }
  return -1;
}

template <typename Enum>
Enum Cycle(Enum value, int count, int direction) {
  // Adding count first keeps the remainder from going negative: stepping back from 0 with a count
  // of 3 gives (0 - 1 + 3) % 3 = 2. The enumerators must run from 0 to count - 1 without holes.
  return static_cast<Enum>((static_cast<int>(value) + direction + count) % count);
}

}  // namespace

std::string_view SettingsPanel::Caption(Item item) {
  switch (item) {
    case Item::MasterVolume: return "VOLUME";
    case Item::EffectsVolume: return "EFFECTS";
    case Item::EngineVolume: return "ENGINE";
    case Item::SteeringSensitivity: return "STEERING";
    case Item::ControlsHand: return "TOUCH CONTROLS";
    case Item::ControlsSize: return "CONTROL SIZE";
    case Item::ControlsOpacity: return "CONTROL OPACITY";
    case Item::ShowFrameRate: return "FRAME RATE";
    case Item::Fullscreen: return "FULLSCREEN";
    case Item::WindowSize: return "WINDOW";
    case Item::GraphicsDetail: return "GRAPHICS";
    // Count is the number of items, not a setting, so it falls through to the empty string.
    case Item::Count: break;
  }
  return "";
}

std::string SettingsPanel::ValueText(const PlayerSettings& s, Item item) {
  switch (item) {
    case Item::MasterVolume: return Percent(s.masterVolume);
    case Item::EffectsVolume: return Percent(s.effectsVolume);
    case Item::EngineVolume: return Percent(s.engineVolume);
    case Item::SteeringSensitivity: return fmt::format("{:.2f}x", s.steeringSensitivity);
    case Item::ControlsHand: return s.controlsHand == ControlsHand::Left ? "LEFT-HANDED" : "RIGHT-HANDED";
    case Item::ControlsSize: return Percent(s.controlsSize);
    case Item::ControlsOpacity: return Percent(s.controlsOpacity);
    case Item::ShowFrameRate: return s.showFrameRate ? "ON" : "OFF";
    case Item::Fullscreen: return s.fullscreen ? "ON" : "OFF";
    case Item::WindowSize: return fmt::format("{} x {}", s.windowWidth, s.windowHeight);
    case Item::GraphicsDetail:
      // Whatever is neither Preset nor Low reads HIGH.
      return s.graphicsDetail == GraphicsDetail::Preset ? "AUTO" : s.graphicsDetail == GraphicsDetail::Low ? "LOW" : "HIGH";
    case Item::Count: break;
  }
  return "";
}

PlayerSettings SettingsPanel::Stepped(PlayerSettings s, Item item, int direction) {
  // Reduces the direction to a single step either way; 0 counts as forward.
  direction = direction < 0 ? -1 : 1;
  switch (item) {
    case Item::MasterVolume: s.masterVolume = StepValue(s.masterVolume, direction, kVolumeRange); break;
    case Item::EffectsVolume: s.effectsVolume = StepValue(s.effectsVolume, direction, kVolumeRange); break;
    case Item::EngineVolume: s.engineVolume = StepValue(s.engineVolume, direction, kVolumeRange); break;
    case Item::SteeringSensitivity:
      s.steeringSensitivity = StepValue(s.steeringSensitivity, direction, kSensitivityRange);
      break;
    // With two values, either direction gives the other one.
    case Item::ControlsHand: s.controlsHand = Cycle(s.controlsHand, 2, direction); break;
    case Item::ControlsSize: s.controlsSize = StepValue(s.controlsSize, direction, kControlsSizeRange); break;
    case Item::ControlsOpacity: s.controlsOpacity = StepValue(s.controlsOpacity, direction, kControlsOpacityRange); break;
    case Item::ShowFrameRate: s.showFrameRate = !s.showFrameRate; break;
    case Item::Fullscreen: s.fullscreen = !s.fullscreen; break;
    case Item::WindowSize: {
      const int count = static_cast<int>(kWindowSizes.size());
      const int at = WindowSizeIndex(s);
      // A size outside the list goes to entry 1, 1280 x 720, in either direction. From a listed
      // size the index wraps: back from entry 0 is (0 - 1 + 6) % 6 = 5, 2560 x 1440.
      const int next = at < 0 ? 1 : (at + direction + count) % count;
      s.windowWidth = kWindowSizes[static_cast<size_t>(next)].width;
      s.windowHeight = kWindowSizes[static_cast<size_t>(next)].height;
      break;
    }
    case Item::GraphicsDetail: s.graphicsDetail = Cycle(s.graphicsDetail, 3, direction); break;
    case Item::Count: break;
  }
  return s;
}

void SettingsPanel::Update() {
  const PlayerSettings& s = Settings::Current();
  for (size_t i = 0; i < kItems; ++i) {
    // A row whose label is unset is skipped.
    if (Text* label = values[i].Get()) label->text = ValueText(s, static_cast<Item>(i));
  }
}

void SettingsPanel::Open() {
  SetShown(panel, true);
  // Fills the read-outs at once instead of leaving them until the next Update.
  Update();
}

void SettingsPanel::Close() { SetShown(panel, false); }

void SettingsPanel::Step(Item item, int direction) {
  // The change must come before Update, which reads the settings back from Settings::Current().
  Settings::Change(Stepped(Settings::Current(), item, direction));
  Update();
}

void SettingsPanel::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host

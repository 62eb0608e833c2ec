#pragma once
// The settings panel's behaviour: one row per setting with a value read-out and a pair of
// step buttons (or one toggle), opened from the main menu and from the pause menu. Every step
// goes through Settings::Change, so it applies at once and is saved.

#include <array>
#include <string>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/settings/player_settings.h"

namespace host {

class Text;

class SettingsPanel final : public Component {
  DL_COMPONENT(SettingsPanel)
 public:
  enum class Item {
    MasterVolume, EffectsVolume, EngineVolume, SteeringSensitivity, ControlsHand, ControlsSize,
    ControlsOpacity, ShowFrameRate, Fullscreen, WindowSize, GraphicsDetail, Count
  };
  static constexpr size_t kItems = static_cast<size_t>(Item::Count);

  Ref<SceneObject> panel;                 ///< shown while open
  std::array<Ref<Text>, kItems> values;   ///< each row's value read-out

  void Update() override;  // keeps the read-outs current
  void Open();
  void Close();
  void Step(Item item, int direction);  // direction -1 or +1; toggles ignore it

  static std::string_view Caption(Item item);
  static std::string ValueText(const PlayerSettings& settings, Item item);
  static PlayerSettings Stepped(PlayerSettings settings, Item item, int direction);

  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("panel", self.panel);
    visit("values", self.values);
  }
};

}  // namespace host

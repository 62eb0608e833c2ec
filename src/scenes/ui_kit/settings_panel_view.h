#pragma once
// The settings panel as both scenes show it: a shade over the screen, a card with a row per
// setting (caption, "−", value, "+"), and DONE. The scene hands in its colours; the rows'
// buttons are bound to the panel component on the returned object.

#include "host/ui/color.h"
#include "scenes/ui_kit/ui_kit.h"

namespace host {
class SettingsPanel;
}

namespace scenes {

struct SettingsPanelLook {
  host::Color dim;      ///< the shade over the screen
  host::Color card;     ///< the panel's face (opaque)
  host::Color row;      ///< a row's face
  host::Color caption;  ///< row captions
  host::Color value;    ///< value read-outs
  host::Color button;   ///< the step buttons' faces
  host::Color done;     ///< the DONE button's face
  host::Color title;
  ButtonLook buttonLook;
  float cornerRadius = 18;
};

// Builds the panel, hidden, as the last child of `canvas` (on top of everything else there).
host::SettingsPanel& BuildSettingsPanel(const UiKit& ui, host::SceneObject& canvas, const SettingsPanelLook& look);

}  // namespace scenes

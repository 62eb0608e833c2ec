#pragma once
// Builders for the overlays of Level1's flow in its palette: cards, labels and buttons sized for
// a phone held in landscape (large faces, large captions).

#include <string>

#include "host/math/math.h"
#include "host/ui/color.h"
#include "scenes/level1/level1_flow_config.h"
#include "scenes/ui_kit/ui_kit.h"

namespace scenes {

class FlowUi : public UiKit {
 public:
  FlowUi(host::Scene& target, const Level1FlowConfig& settings)
      : UiKit(target), palette(settings.palette), layout(settings.layout) {}

  const FlowPalette& palette;
  const FlowLayout& layout;

  // A button with a rounded face and a centred caption child named "Text".
  host::Button& Action(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                       host::Vec2 size, std::string caption, host::Color face, float fontSize = 32) const;
};

}  // namespace scenes

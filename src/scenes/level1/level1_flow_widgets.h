#pragma once
// Builders for the overlays of Level1's flow in its palette: cards, labels and buttons sized for
// a phone held in landscape (large faces, large captions).

#include <string>

#include "host/math/math.h"
#include "host/ui/color.h"
#include "scenes/level1/level1_flow_config.h"

namespace host {
class Button;
class Image;
class Scene;
class SceneObject;
class Text;
}  // namespace host

namespace scenes {

namespace flow_anchors {
inline const host::Vec2 kCenter{0.5f, 0.5f};
inline const host::Vec2 kTop{0.5f, 1};
inline const host::Vec2 kTopLeft{0, 1};
inline const host::Vec2 kTopRight{1, 1};
inline const host::Vec2 kBottom{0.5f, 0};
}  // namespace flow_anchors

class FlowUi {
 public:
  FlowUi(host::Scene& target, const Level1FlowConfig& settings)
      : scene(target), palette(settings.palette), layout(settings.layout) {}

  host::Scene& scene;
  const FlowPalette& palette;
  const FlowLayout& layout;

  // A rounded, filled box; `blocksTouches` false lets presses through to what is under it.
  host::Image& Card(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                    host::Vec2 size, host::Color color, float radius, bool blocksTouches = true) const;
  host::Text& Label(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                    host::Vec2 size, std::string text, float fontSize, host::Color color) const;
  // A button with a rounded face and a centred caption child named "Text".
  host::Button& Action(host::SceneObject& parent, std::string name, host::Vec2 anchor, host::Vec2 position,
                       host::Vec2 size, std::string caption, host::Color face, float fontSize = 32) const;
};

}  // namespace scenes

#pragma once
// What the user interface asks the renderer to draw each frame, back to front, in canvas units:
// the canvas is 1280 x 720 reference units with the origin at the bottom-left, scaled to the
// screen by the renderer. The UI fills it; renderers draw it; the null renderer ignores it.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace host {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct UiRect {
  glm::vec2 min{0, 0};  // bottom-left corner
  glm::vec2 max{0, 0};  // top-right corner
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct UiDrawCommand {
  enum class Kind { Quad, Text, Line, Circle };
  Kind kind = Kind::Quad;
  UiRect rect;                   // quads, text boxes, circles (bounding box)
  glm::vec4 color{1, 1, 1, 1};   // straight alpha
  float cornerRadius = 0;        // quads: rounded corners, in canvas units
  std::string text;              // UTF-8
  float fontSize = 24;           // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  glm::vec2 from{0, 0}, to{0, 0};  // lines
  float thickness = 2;
};

struct UiDrawList {
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;
  std::vector<UiDrawCommand> commands;
  // The canvas the commands are laid out on: always 720 high, as wide as the screen's aspect
  // (1280 on 16:9). Pixels per canvas unit are screen width / canvasSize.x (= height / 720).
  glm::vec2 canvasSize{kReferenceWidth, kReferenceHeight};
  // The first `heldCommands` commands lie under the first canvas that stays live over a world
  // held still (the race's HUD under the pause menu): while the world is held they do not change
  // either, so a renderer keeping the world's picture may keep them in it.
  size_t heldCommands = 0;
  void Clear() {
    commands.clear();
    heldCommands = 0;
  }
};

}  // namespace host

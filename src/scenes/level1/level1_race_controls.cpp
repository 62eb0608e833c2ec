#include "scenes/level1/level1_race_controls.h"

#include <string>

#include "host/core/scene.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "host/ui/touch_controls_layout.h"
#include "host/ui/touch_drive_controls.h"
#include "host/ui/ui_builder.h"

namespace scenes {
namespace {

using host::Vec2;

constexpr float kGap = 22;          // between two buttons of a pair
constexpr float kFaceAlpha = 0.62f; // the track shows through the controls

// A touch area: a rounded face with a glyph and a small caption. Presses are read by the touch
// reader from the area itself, so the face lets them through.
host::RectTransform& Control(const FlowUi& ui, host::SceneObject& parent, const std::string& name, Vec2 anchor,
                             Vec2 position, float side, const std::string& glyph, const std::string& caption,
                             host::Color tint) {
  host::Color face = ui.palette.panel;
  face.a = kFaceAlpha;
  host::SceneObject& object = ui.Card(parent, name, anchor, position, {side, side}, face, side * 0.22f, false)
                                  .gameObject();
  ui.Label(object, "Glyph", anchors::kCenter, {0, 12}, {side, side * 0.6f}, glyph, side * 0.42f, tint);
  ui.Label(object, "Caption", anchors::kBottom, {0, 22}, {side, 24}, caption, 17, ui.palette.sand);
  return host::RectOf(object);
}

}  // namespace

DriveControls BuildDriveControls(const FlowUi& ui, const RaceHudLayout& layout, host::SceneObject& canvas,
                                 host::SceneObject* centrePiece) {
  const float side = layout.control;
  const float m = ui.layout.margin;
  const float near = m + side / 2;
  const float far = m + side * 1.5f + kGap;

  host::SceneObject& root = host::MakeElement(ui.scene, canvas, "MobileControl");
  host::RectOf(root).Stretch();
  auto& reader = root.AddComponent<host::TouchDriveControls>();
  reader.steerLeft = &Control(ui, root, "SteerLeft", {0, 0}, {near, near}, side, "\u25C0", "LEFT", ui.palette.text);
  reader.steerRight =
      &Control(ui, root, "SteerRight", {0, 0}, {far, near}, side, "\u25B6", "RIGHT", ui.palette.text);

  host::SceneObject& pedals = host::MakeElement(ui.scene, root, "MobileController");
  host::RectOf(pedals).Stretch();
  reader.brake = &Control(ui, pedals, "Brake", {1, 0}, {-far, near}, side, "\u25BC", "BRAKE", ui.palette.muted);
  reader.accelerate =
      &Control(ui, pedals, "Accelerate", {1, 0}, {-near, near}, side, "\u25B2", "GAS", ui.palette.accent);

  // The player's hand, size and opacity, and the screen's width, move them from here on.
  auto& fit = root.AddComponent<host::TouchControlsLayout>();
  fit.steerLeft = reader.steerLeft;
  fit.steerRight = reader.steerRight;
  fit.brake = reader.brake;
  fit.accelerate = reader.accelerate;
  fit.side = side;
  fit.margin = m;
  fit.gap = kGap;
  if (centrePiece) fit.centrePiece = &host::RectOf(*centrePiece);
  return {&root, &pedals};
}

}  // namespace scenes
